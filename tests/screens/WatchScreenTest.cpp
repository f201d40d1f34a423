// A replay file the player opens from outside the game (the page's Open replay, a file dropped on
// it): a good one is watched to its recorded end and keeps nothing of the player's; a damaged
// one, or one of other rules, is refused in one line while play goes on; a game being played
// asks first; and a replay opened during another is watched in its place.
#include "screens/WatchScreen.h"

#include "PlayedRun.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/RulesVersion.h"
#include "game/Score.h"
#include "playerfiles/ReplayShelf.h"
#include "replay/ReplayFile.h"
#include "screens/ConfirmScreen.h"
#include "screens/PauseScreen.h"
#include "screens/PlayScreen.h"
#include "screens/TitleScreen.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Recorded from scripts with the goldens: fire held, 1300 points at NORMAL; and the compass's
// flight to game over.
const std::string kFireHeld = std::string(REPLAY_FILES) + "/fire-held.rsr";
const std::string kCompass = std::string(REPLAY_FILES) + "/compass-and-game-over.rsr";

Replay replayIn(const std::string& path) {
    return readReplayFile(contentsOf(path)).replay;
}

// The player's level is HARD, so that a watched NORMAL game leaving it so is seen.
const PlayedRun::Files kPlaysAtHard = {"rotorstorm settings 1\ndifficulty = hard\n", ""};

class WatchOpened : public ::testing::Test {
  protected:
    PlayedRun game{platform::Extras::everything(), kPlaysAtHard};
    ScratchFolder files{ScratchFolder::Enter::No};

    std::string fileHolding(const std::string& bytes) {
        files.write("opened.rsr", bytes);
        return files.path() + "/opened.rsr";
    }
    void startAGame() {
        game.tap(SDLK_RETURN);
        game.tap(SDLK_RETURN);
        ASSERT_NE(game.top<PlayScreen>(), nullptr);
        game.frames(60);
    }
    // Until the watched game's last frame: the score it ends with, every state check held on
    // the way (UINT32_MAX otherwise).
    uint32_t watchedToTheEnd() {
        WatchScreen* watch = game.top<WatchScreen>();
        const auto watching = [&] { return watch && game.top<WatchScreen>() == watch; };
        game.until([&] { return !watching() || watch->isOver(); });
        if (!watching() || !watch->isOver() || !watch->holds())
            return UINT32_MAX;
        return getScore();
    }
    std::vector<std::string> replaysKept() {
        std::vector<std::string> names;
        const fs::path folder = game.folder() + "/data/rotorstorm/replays";
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ReplayShelf::kExtension)
                    names.push_back(entry.path().filename().string());
        return names;
    }
};

struct Refusal {
    const char* name;
    std::function<std::string()> bytes;
    std::vector<std::string> says; // each somewhere in the one line
};
void PrintTo(const Refusal& c, std::ostream* out) {
    *out << c.name;
}

std::string withOtherRules() {
    Replay replay = replayIn(kFireHeld);
    replay.rules = kRulesVersion + 1;
    replay.gameVersion = "9.1.0";
    return replayFileBytes(replay);
}

const Refusal kRefusals[] = {
    {"NotAReplay", [] { return std::string("a shopping list\neggs\n"); }, {"damaged"}},
    {"CutShort", [] { return contentsOf(kFireHeld).substr(0, 200); }, {"damaged"}},
    {"OneByteChanged",
     [] {
         std::string bytes = contentsOf(kFireHeld);
         bytes[bytes.find("\nbuttons ") + 20] ^= 0x10;
         return bytes;
     },
     {"damaged", "checksum"}},
    {"OtherRules",
     withOtherRules,
     {"recorded under rules " + std::to_string(kRulesVersion + 1) + " by Rotorstorm 9.1.0",
      "plays by rules " + std::to_string(kRulesVersion)}},
    {"LargerThanAnyReplay",
     [] { return std::string(kMaxReplayFileBytes + 1, 'x'); },
     {"far larger than a replay"}},
};

class RefusedFiles : public WatchOpened, public ::testing::WithParamInterface<Refusal> {};

// Refused at once, with no question, and the game plays on as if nothing had been opened.
TEST_P(RefusedFiles, SayWhyInOneLineAndTheGameGoesOn) {
    startAGame();
    const std::string path = fileHolding(GetParam().bytes());
    std::string why;
    EXPECT_FALSE(WatchScreen::watchOpened(game.run().session(), path, why));
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    for (const std::string& words : GetParam().says)
        EXPECT_NE(why.find(words), std::string::npos) << "'" << words << "' in: " << why;
    const uint32_t frameOfPlay = level()->getFrameCounter();
    game.frames(30);
    EXPECT_NE(game.top<PlayScreen>(), nullptr);
    EXPECT_GT(level()->getFrameCounter(), frameOfPlay);
}

INSTANTIATE_TEST_SUITE_P(WatchOpened, RefusedFiles, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// From the title: watched to the score it claims, frame for frame, and left with Escape for the
// title; the table, the settings (the level chosen among them) and the replays kept are as they
// were.
TEST_F(WatchOpened, AGoodFileIsWatchedToItsRecordedEndAndKeepsNothing) {
    const std::string settingsBefore = game.run().settings().current().toText();
    game.run().openReplay(kFireHeld);
    game.frame();
    ASSERT_NE(game.top<WatchScreen>(), nullptr);
    EXPECT_EQ(watchedToTheEnd(), replayIn(kFireHeld).score);
    game.tap(SDLK_ESCAPE);
    EXPECT_NE(game.top<TitleScreen>(), nullptr);
    game.frames(120); // past the settings' second
    EXPECT_EQ(game.run().settings().current().toText(), settingsBefore);
    EXPECT_EQ(game.run().settings().current().difficulty, Difficulty::Hard);
    EXPECT_TRUE(game.run().scores().table().entries().empty());
    EXPECT_EQ(contentsOf(game.scoresFile()), "");
    EXPECT_TRUE(replaysKept().empty());
}

// The game stands still under the question; NO, chosen first, goes back to it and nothing is
// watched.
TEST_F(WatchOpened, AGameAsksFirstAndNoGoesBackToIt) {
    startAGame();
    game.run().openReplay(kFireHeld);
    game.frame();
    ASSERT_NE(game.top<ConfirmScreen>(), nullptr);
    const uint32_t frameOfPlay = level()->getFrameCounter();
    game.frames(60);
    EXPECT_EQ(level()->getFrameCounter(), frameOfPlay) << "the game stands still";
    game.tap(SDLK_RETURN);
    ASSERT_NE(game.top<PlayScreen>(), nullptr);
    game.frames(30);
    EXPECT_GT(level()->getFrameCounter(), frameOfPlay);
    EXPECT_TRUE(game.run().scores().table().entries().empty());
}

// Opened in the pause, YES ends the game as END GAME would - kept in its table with its score -
// and the replay plays, the pause over.
TEST_F(WatchOpened, YesInThePauseKeepsTheGameAndWatches) {
    startAGame();
    addScore(700);
    const uint32_t scored = getScore();
    game.tap(SDLK_p);
    ASSERT_NE(game.top<PauseScreen>(), nullptr);
    game.run().openReplay(kFireHeld);
    game.frame();
    ASSERT_NE(game.top<ConfirmScreen>(), nullptr);
    game.tap(SDLK_DOWN);
    game.tap(SDLK_RETURN);
    ASSERT_NE(game.top<WatchScreen>(), nullptr);
    ASSERT_EQ(game.run().scores().table().entries().size(), 1u);
    EXPECT_EQ(game.run().scores().table().entries().front().score, scored);
    EXPECT_EQ(replaysKept().size(), 1u) << "the game left has its replay";
    EXPECT_EQ(watchedToTheEnd(), replayIn(kFireHeld).score);
}

// The first replay ends before the second begins, in the one world they share: the second
// plays to its own end as recorded.
TEST_F(WatchOpened, AReplayOpenedDuringAnotherIsWatchedInItsPlace) {
    game.run().openReplay(kFireHeld);
    game.frames(300);
    WatchScreen* first = game.top<WatchScreen>();
    ASSERT_NE(first, nullptr);
    game.run().openReplay(kCompass);
    game.frame();
    ASSERT_NE(game.top<WatchScreen>(), nullptr);
    EXPECT_NE(game.top<WatchScreen>(), first);
    EXPECT_EQ(watchedToTheEnd(), replayIn(kCompass).score);
}

} // namespace
