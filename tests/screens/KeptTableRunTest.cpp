// The real game, run after run, with a scripted player: the table it keeps in the player's
// data folder, and the high score the next run starts from. The clock runs as fast as the
// game can go, so a whole game takes a moment.
#include "ScratchFolder.h"
#include "ScriptedRun.h"
#include "TestDisplay.h"
#include "game/Score.h"
#include "playerfiles/ScoreTable.h"
#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include "playerfiles/HighScores.h"

#include <SDL.h>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutSeconds = 120;

// Fire held from the start, no other key: the game is over at frame 2706 with 1300 points and
// its banner gone before frame 3100; START there accepts the initials as they come up.
const std::string kFireUntilItEnds = "0-3000 space; 3100-3103 return; 3150 quit";

std::string buildTree() {
    return fs::current_path().string();
}

Environment playing(const std::string& dataHome, const std::string& script) {
    static ScratchFolder settings(ScratchFolder::Enter::No);
    return scriptedRun(dataHome, settings.path(), script);
}

// The last four digit cells of the high score on the right-hand panel: of a screen saved as a
// BMP file, and as the game draws a value there.
std::vector<Uint32> highScoreField(SDL_Surface* screen) {
    constexpr int kCells = 4;
    const SDL_Surface* digit = surfaceOf(picture::kDigit0);
    std::vector<Uint32> pixels;
    for (int y = kHighScoreY; y < kHighScoreY + digit->h; ++y)
        for (int x = kScoreX + digit->w - kCells * digit->w; x < kScoreX + digit->w; ++x)
            pixels.push_back(getPixel(screen, x, y));
    return pixels;
}

std::vector<Uint32> shownHighScore(const std::string& shot) {
    SDL_Surface* loaded = SDL_LoadBMP(shot.c_str());
    if (!loaded)
        return {};
    SDL_Surface* converted = SDL_DisplayFormat(loaded);
    SDL_FreeSurface(loaded);
    std::vector<Uint32> field = highScoreField(converted);
    SDL_FreeSurface(converted);
    return field;
}

std::vector<Uint32> drawnHighScore(uint32_t value) {
    SDL_FillRect(getDisplay(), nullptr, rgb(0, 0, 0));
    drawNumber(kScoreX, kHighScoreY, value, rgb(255, 0, 0), true);
    return highScoreField(getDisplay());
}

TEST(KeptTable, TheNextRunStartsFromTheBestGameOfTheLast) {
    loadTestBitmaps();
    ScratchFolder data(ScratchFolder::Enter::No);
    // The panel's numbers are first drawn as the first mission starts, in the game's second
    // frame: frame 2, after the title's.
    const std::string shot = data.path() + "/first-mission-start.bmp";

    const ChildResult first = runChild(ROTORSTORM_BINARY, buildTree(),
                                       playing(data.path(), kFireUntilItEnds), kTimeoutSeconds);
    ASSERT_TRUE(first.exited) << first.errors;
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.errors, "");
    const std::string table = contentsOf(data.path() + "/rotorstorm/scores.txt");
    EXPECT_EQ(table.substr(0, table.find(" normal")), "rotorstorm scores 2\n1300 AAA 1 " + today());
    EXPECT_NE(table.find("\nend 1\n"), std::string::npos) << table;

    const ChildResult second =
        runChild(ROTORSTORM_BINARY, buildTree(),
                 playing(data.path(), "2 shot " + shot + "; 3 quit"), kTimeoutSeconds);
    ASSERT_TRUE(second.exited) << second.errors;
    EXPECT_EQ(second.status, 0) << second.errors;
    const std::vector<Uint32> shown = shownHighScore(shot);
    ASSERT_FALSE(shown.empty()) << "no screen saved at frame 1";
    EXPECT_EQ(shown, drawnHighScore(1300)) << "HI-SCORE 1300 from the first mission start";
    EXPECT_NE(shown, drawnHighScore(0));
}

// A damaged table costs one line naming it; it is moved aside, never deleted, and a fresh
// table takes the game. A folder that cannot be written costs one line, and the run plays
// on and ends as it should.
TEST(KeptTable, ADamagedOrUnwritableTableCostsOneLineAndTheGamePlaysOn) {
    ScratchFolder data(ScratchFolder::Enter::No);
    data.write("rotorstorm/scores.txt", "rotorstorm scores 1\n-1300 ANN 1 2026-12-17\n");
    const ChildResult damaged = runChild(ROTORSTORM_BINARY, buildTree(),
                                         playing(data.path(), kFireUntilItEnds), kTimeoutSeconds);
    ASSERT_TRUE(damaged.exited) << damaged.errors;
    EXPECT_EQ(damaged.status, 0);
    EXPECT_EQ(std::count(damaged.errors.begin(), damaged.errors.end(), '\n'), 1) << damaged.errors;
    EXPECT_NE(damaged.errors.find(data.path() + "/rotorstorm/scores.txt"), std::string::npos)
        << damaged.errors;
    EXPECT_EQ(contentsOf(data.path() + "/rotorstorm/scores.damaged"),
              "rotorstorm scores 1\n-1300 ANN 1 2026-12-17\n");
    const std::string kept = contentsOf(data.path() + "/rotorstorm/scores.txt");
    EXPECT_EQ(kept.substr(0, kept.find(" normal")), "rotorstorm scores 2\n1300 AAA 1 " + today());

    const std::string folder = data.path() + "/rotorstorm";
    if (const std::string why = whyRootWritesAnyway(folder); !why.empty())
        GTEST_SKIP() << why;
    fs::remove(folder + "/scores.txt");
    chmod(folder.c_str(), 0555);
    const ChildResult readOnly =
        runChild(ROTORSTORM_BINARY, buildTree(), playing(data.path(), kFireUntilItEnds),
                 kTimeoutSeconds, folder);
    chmod(folder.c_str(), 0755);
    ASSERT_TRUE(readOnly.exited) << readOnly.errors;
    EXPECT_EQ(readOnly.status, 0) << readOnly.errors;
    EXPECT_EQ(std::count(readOnly.errors.begin(), readOnly.errors.end(), '\n'), 1)
        << readOnly.errors;
    EXPECT_NE(readOnly.errors.find("cannot save the score table " + folder), std::string::npos)
        << readOnly.errors;
    EXPECT_FALSE(fs::exists(folder + "/scores.txt"));
}

int linesOf(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The game is kept as its last life goes: a window closed while the game-over banner still
// flies (it flies from frame 2707 to about frame 3100) leaves it in the table.
TEST(KeptTable, AGameClosedDuringTheBannerIsKept) {
    ScratchFolder data(ScratchFolder::Enter::No);
    const ChildResult run =
        runChild(ROTORSTORM_BINARY, buildTree(), playing(data.path(), "0-3000 space; 2800 quit"),
                 kTimeoutSeconds);
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string table = contentsOf(data.path() + "/rotorstorm/scores.txt");
    EXPECT_EQ(table.substr(0, table.find(" normal")), "rotorstorm scores 2\n1300 AAA 1 " + today());
}

class EndedBySignal : public ::testing::TestWithParam<const char*> {};

// A terminal closed (SIGHUP), the session ending (SIGTERM) or Ctrl+C (SIGINT) while the initials
// are half set ends the run as closing the window does: the letter typed is kept, in the table
// and as the initials last entered, and the game leaves with status 0.
TEST_P(EndedBySignal, KeepsTheGameWithTheInitialsAsTheyStand) {
    ScratchFolder data(ScratchFolder::Enter::No);
    ScratchFolder config(ScratchFolder::Enter::No);
    const ChildResult run =
        runChild(ROTORSTORM_BINARY, buildTree(),
                 scriptedRun(data.path(), config.path(),
                             "0-3000 space; 3110-3112 b; 3130 signal " + std::string(GetParam())),
                 kTimeoutSeconds);
    ASSERT_TRUE(run.exited) << "ended by the signal itself; " << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const std::string table = contentsOf(data.path() + "/rotorstorm/scores.txt");
    EXPECT_NE(table.find("\n1300 BAA 1 "), std::string::npos) << table;
    const std::string settings = contentsOf(config.path() + "/rotorstorm/settings.txt");
    EXPECT_NE(settings.find("\ninitials = BAA\n"), std::string::npos) << settings;
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal, ::testing::Values("hup", "term", "int"));

// A FIFO where the table and the settings belong: the game reads neither, starts at once, says
// one line for each, plays a whole game, keeps nothing in their place and leaves with status 0.
TEST(KeptTable, AFifoInAFilesPlaceIsLeftAloneAndTheGamePlays) {
    // Generous: the game starts in a fraction of that, and before it waited for a writer forever.
    constexpr auto kStartLimit = std::chrono::seconds(1);
    ScratchFolder folder(ScratchFolder::Enter::No);
    const std::string scores = folder.path() + "/data/rotorstorm/scores.txt";
    const std::string settings = folder.path() + "/config/rotorstorm/settings.txt";
    fs::create_directories(folder.path() + "/data/rotorstorm");
    fs::create_directories(folder.path() + "/config/rotorstorm");
    ASSERT_EQ(mkfifo(scores.c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(settings.c_str(), 0644), 0);
    const std::string started = folder.path() + "/first-frame.bmp";

    const auto spawned = std::chrono::steady_clock::now();
    RunningChild child(ROTORSTORM_BINARY, buildTree(),
                       scriptedRun(folder.path() + "/data", folder.path() + "/config",
                                   "1 shot " + started + "; 0-20 =; " + kFireUntilItEnds));
    while (!fs::exists(started) && std::chrono::steady_clock::now() - spawned < kStartLimit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(started)) << "not started within a second";
    const ChildResult run = child.wait(kTimeoutSeconds);
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(linesOf(run.errors), 2) << run.errors;
    EXPECT_NE(run.errors.find(scores + " is a FIFO"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(settings + " are a FIFO"), std::string::npos) << run.errors;
    EXPECT_EQ(fs::status(scores).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::status(settings).type(), fs::file_type::fifo);
}

// Each start with a damaged table moves it aside; only the three newest copies stay, so ten
// such starts leave at most five files beside the table.
TEST(KeptTable, TenDamagedStartsLeaveAtMostFiveFiles) {
    ScratchFolder data(ScratchFolder::Enter::No);
    const std::string folder = data.path() + "/rotorstorm";
    for (int start = 1; start <= 10; ++start) {
        data.write("rotorstorm/scores.txt", "damaged table " + std::to_string(start) + "\n");
        const ChildResult run = runChild(ROTORSTORM_BINARY, buildTree(),
                                         playing(data.path(), "1 quit"), kTimeoutSeconds);
        ASSERT_TRUE(run.exited && run.status == 0) << run.errors;
        EXPECT_EQ(linesOf(run.errors), 1) << run.errors;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_LE(names.size(), 5u) << ::testing::PrintToString(names);
    EXPECT_EQ(contentsOf(folder + "/scores.damaged-10"), "damaged table 10\n");
    EXPECT_EQ(contentsOf(folder + "/scores.damaged-8"), "damaged table 8\n");
    EXPECT_FALSE(fs::exists(folder + "/scores.damaged-7"));
}

// A table of two games whose last line was lost (a cut at a line's end) is not read as a
// shorter table: the next start says so in one line.
TEST(KeptTable, ATableWithItsLastLineCutOffCostsOneLine) {
    ScratchFolder data(ScratchFolder::Enter::No);
    const std::string folder = data.path() + "/rotorstorm";
    {
        HighScores scores(folder);
        scores.load();
        for (uint32_t score : {1300u, 700u}) {
            ScoreEntry game;
            game.score = score;
            game.initials = "ANN";
            game.date = today();
            ASSERT_GE(scores.add(game), 0);
        }
    }
    std::string table = contentsOf(folder + "/scores.txt");
    table.erase(table.rfind('\n', table.size() - 2) + 1);
    ASSERT_EQ(std::count(table.begin(), table.end(), '\n'), 3) << table;
    data.write("rotorstorm/scores.txt", table);
    const ChildResult run =
        runChild(ROTORSTORM_BINARY, buildTree(), playing(data.path(), "1 quit"), kTimeoutSeconds);
    ASSERT_TRUE(run.exited && run.status == 0) << run.errors;
    EXPECT_EQ(linesOf(run.errors), 1) << run.errors;
    EXPECT_NE(run.errors.find(folder + "/scores.txt is damaged"), std::string::npos) << run.errors;
}

// The console keeps the design: no file, no initials, one game.
TEST(KeptTable, TheConsoleKeepsNothing) {
    ScratchFolder data(ScratchFolder::Enter::No);
    const ChildResult run = runChild(CONSOLE_BINARY, buildTree(),
                                     playing(data.path(), kFireUntilItEnds), kTimeoutSeconds);
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(fs::is_empty(data.path())) << "nothing written";
}

} // namespace
