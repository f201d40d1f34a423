// Whole runs of the real game, with a scripted player: every game leaves a replay beside the
// table, which the game itself verifies from the command line; the level chosen in the
// settings file is the level played, and its game is kept in that level's table.
#include "ScratchFolder.h"
#include "ScriptedRun.h"
#include "TestDisplay.h"
#include "game/Game.h"
#include "playerfiles/ScoreTable.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutSeconds = 180;

// Fire held from the game's first frame until long after its end; Enter then accepts the
// initials, once they are up.
std::string fireHeldUntil(int lastFrame) {
    return "0-" + std::to_string(lastFrame) + " space; " + std::to_string(lastFrame + 100) + "-" +
           std::to_string(lastFrame + 103) + " return; " + std::to_string(lastFrame + 150) +
           " quit";
}

// One run at a level, and what it left in the player's folders.
struct LevelRun {
    ChildResult run;
    std::string table;      // the scores file
    std::string replayPath; // the one replay kept
};

LevelRun playAt(const std::string& level, int lastFrame) {
    ScratchFolder folder(ScratchFolder::Enter::No);
    folder.write("config/rotorstorm/settings.txt",
                 "rotorstorm settings 1\ndifficulty = " + level + "\n");
    LevelRun played;
    played.run = runChild(
        ROTORSTORM_BINARY, fs::current_path().string(),
        scriptedRun(folder.path() + "/data", folder.path() + "/config", fireHeldUntil(lastFrame)),
        kTimeoutSeconds);
    played.table = contentsOf(folder.path() + "/data/rotorstorm/scores.txt");
    const fs::path replays = folder.path() + "/data/rotorstorm/replays";
    if (fs::exists(replays))
        for (const auto& entry : fs::directory_iterator(replays))
            if (entry.path().extension() == ".rsr") {
                // Kept beyond the scratch folder's life.
                played.replayPath = makeEmptyFolder() + "/" + entry.path().filename().string();
                fs::copy_file(entry.path(), played.replayPath);
            }
    return played;
}

// The frame in which the recorded game was lost, found by playing its replay again.
int64_t gameOverFrame(const std::string& replayPath) {
    loadTestBitmaps();
    const ReplayReading reading = readReplayFile(contentsOf(replayPath));
    if (reading.verdict != ReplayReading::Verdict::Read)
        return -1;
    ReplayPlayer player(reading.replay);
    player.begin();
    while (!isGameOver() && player.playFrame()) {
    }
    const int64_t frame = isGameOver() ? player.framesPlayed() : -1;
    player.end();
    return frame;
}

// With fire held and the helicopter still, a game at EASY lasts at least twice as long as one at
// NORMAL, and one at HARD ends sooner; each is kept in its own level's table.
TEST(LevelRuns, EasyLastsTwiceAsLongAsNormalAndHardEndsSooner) {
    int64_t lasted[3] = {};
    const char* const levels[] = {"easy", "normal", "hard"};
    for (int each = 0; each < 3; ++each) {
        const LevelRun played = playAt(levels[each], 12000);
        ASSERT_TRUE(played.run.exited && played.run.status == 0)
            << levels[each] << ": " << played.run.errors;
        std::string fault;
        const auto table = ScoreTable::fromText(played.table, fault);
        ASSERT_TRUE(table) << fault;
        ASSERT_EQ(table->entries().size(), 1u) << played.table;
        EXPECT_EQ(nameOf(table->entries().front().level), std::string(levels[each]))
            << played.table;
        EXPECT_NE(played.table.find(std::string(" ") + levels[each] + " "), std::string::npos)
            << "the level is named on its line: " << played.table;
        lasted[each] = gameOverFrame(played.replayPath);
        ASSERT_GT(lasted[each], 0) << levels[each];
    }
    EXPECT_GE(lasted[0], 2 * lasted[1]) << "EASY " << lasted[0] << " frames, NORMAL " << lasted[1];
    EXPECT_LT(lasted[2], lasted[1]) << "HARD " << lasted[2] << " frames, NORMAL " << lasted[1];
}

// The fire-held game, its initials accepted with START, leaves a replay of at most 8 KB that
// the game verifies: 1300 points, status 0. The same file claiming 1400 is refused.
TEST(ReplayRuns, AKeptGamesReplayVerifiesAndAForgedScoreIsRefused) {
    const LevelRun played = playAt("normal", 3000);
    ASSERT_TRUE(played.run.exited && played.run.status == 0) << played.run.errors;
    ASSERT_FALSE(played.replayPath.empty()) << "no replay kept";
    EXPECT_LE(fs::file_size(played.replayPath), 8192u);
    EXPECT_NE(played.table.find(fs::path(played.replayPath).filename().string()), std::string::npos)
        << "the table's game names its replay: " << played.table;

    const Environment headless = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    const ChildResult verified = runChild(ROTORSTORM_BINARY, fs::current_path().string(), headless,
                                          kTimeoutSeconds, {}, {"--verify", played.replayPath});
    ASSERT_TRUE(verified.exited) << verified.errors;
    EXPECT_EQ(verified.status, 0) << verified.errors;
    EXPECT_NE(verified.output.find("score=1300 "), std::string::npos) << verified.output;

    std::string forged = contentsOf(played.replayPath);
    const std::size_t score = forged.find("\nscore 1300\n");
    ASSERT_NE(score, std::string::npos);
    forged.replace(score, 12, "\nscore 1400\n");
    const std::string forgedPath = makeEmptyFolder() + "/forged.rsr";
    {
        std::FILE* file = std::fopen(forgedPath.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(forged.data(), 1, forged.size(), file);
        std::fclose(file);
    }
    const ChildResult refused = runChild(ROTORSTORM_BINARY, fs::current_path().string(), headless,
                                         kTimeoutSeconds, {}, {"--verify", forgedPath});
    ASSERT_TRUE(refused.exited) << refused.errors;
    EXPECT_NE(refused.status, 0) << refused.output;
}

} // namespace
