// Around the game, played as a player plays it: practice starts at a mission already reached,
// says so on the panel and stays out of the tables; a game's replay can be watched from the
// title and from the table, at the watcher's pace, without a byte of the player's files changed;
// and a game kept before replays existed says it has none.
#include "PlayedRun.h"
#include "ScratchFolder.h"
#include "TestDisplay.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/Score.h"
#include "screens/InitialsScreen.h"
#include "screens/PlayAgainScreen.h"
#include "screens/PlayScreen.h"
#include "screens/TableScreen.h"
#include "screens/TitleMenu.h"
#include "screens/TitleScreen.h"
#include "screens/WatchScreen.h"
#include "shell/PlayfieldSign.h"
#include "shell/Screen.h"

#include <gtest/gtest.h>

namespace {

// The title menu's entries, from the top: PLAY, PRACTICE, HIGH SCORES, LAST GAME.
constexpr int kPractice = 1, kHighScores = 2, kLastGame = 3;

void openTitleMenuAt(PlayedRun& game, int entry) {
    game.tap(SDLK_RETURN);
    for (int step = 0; step < entry; ++step)
        game.tap(SDLK_DOWN);
}

// The pixels of the left-hand panel's name plate in the lettering's colour, where a practice
// game or a replay says what it is; the panel's own picture has none.
int letteredPixelsOnTheNamePlate() {
    SDL_Surface* screen = SDL_GetVideoSurface();
    const Uint32 ink = signColours(screen).ink;
    int lettered = 0;
    SDL_LockSurface(screen);
    for (int y = 6; y < 46; ++y)
        for (int x = 4; x < 60; ++x)
            lettered += static_cast<Uint16*>(screen->pixels)[y * screen->pitch / 2 + x] == ink;
    SDL_UnlockSurface(screen);
    return lettered;
}

// Fire held until the game is over, then the initials accepted once they listen.
void playAGameWithFireHeld(PlayedRun& game) {
    game.press(SDLK_SPACE);
    ASSERT_TRUE(game.until([] { return isGameOver(); }));
    game.release(SDLK_SPACE);
    ASSERT_TRUE(game.until([&] {
        const InitialsScreen* initials = game.top<InitialsScreen>();
        return initials && !initials->isDeaf();
    }));
    game.tap(SDLK_RETURN);
    ASSERT_NE(game.top<PlayAgainScreen>(), nullptr);
}

TEST(Practice, StartsAtAMissionReachedSaysSoAndStaysOutOfTheTable) {
    PlayedRun game(platform::Extras::everything(),
                   {"rotorstorm settings 1\nreached.normal = 3\n", ""});
    openTitleMenuAt(game, kPractice);
    game.tap(SDLK_LEFT); // from mission 1 round to the furthest reached
    game.tap(SDLK_RETURN);
    const PlayScreen* play = game.top<PlayScreen>();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->game().practice);
    game.frames(30);
    EXPECT_EQ(level()->getMission(), 3);
    EXPECT_GT(letteredPixelsOnTheNamePlate(), 0) << "the panel says PRACTICE";
    addScore(1000); // enough for a place, were it not practice

    game.tap(SDLK_p); // END GAME, from the pause
    game.tap(SDLK_DOWN);
    game.tap(SDLK_DOWN);
    game.tap(SDLK_RETURN);
    ASSERT_TRUE(game.until([&] { return game.top<PlayAgainScreen>() != nullptr; }))
        << "no initials for a practice game";
    EXPECT_TRUE(game.run().scores().table().entriesOf(Difficulty::Normal).empty());
    EXPECT_EQ(contentsOf(game.scoresFile()).find(" normal "), std::string::npos);
    const ReplayReading kept = game.run().replays().read(game.run().replays().newest());
    ASSERT_EQ(kept.verdict, ReplayReading::Verdict::Read) << kept.problem;
    EXPECT_TRUE(kept.replay.practice);
    EXPECT_EQ(kept.replay.firstMission, 3);

    game.tap(SDLK_ESCAPE); // back to the title, and a game for the table
    openTitleMenuAt(game, 0);
    game.tap(SDLK_RETURN);
    ASSERT_NE(game.top<PlayScreen>(), nullptr);
    EXPECT_FALSE(game.top<PlayScreen>()->game().practice);
    game.frames(30);
    EXPECT_EQ(letteredPixelsOnTheNamePlate(), 0) << "a game for the table is as it always was";
}

// Watching the last game: up and down choose the pace, Accept pauses, right steps one frame,
// and Back leaves; the player's files are not touched.
TEST(Watching, TheLastGameAtTheWatchersPaceChangesNothingOfThePlayers) {
    PlayedRun game;
    openTitleMenuAt(game, 0);
    game.tap(SDLK_RETURN);
    playAGameWithFireHeld(game);
    const uint32_t played = getScore();
    ASSERT_GT(played, 0u);
    game.tap(SDLK_ESCAPE);
    ASSERT_NE(game.top<TitleScreen>(), nullptr);
    const std::string scores = contentsOf(game.scoresFile());
    const std::string settings = contentsOf(game.settingsFile());

    openTitleMenuAt(game, kLastGame);
    game.tap(SDLK_RETURN);
    WatchScreen* watch = game.top<WatchScreen>();
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->pace(), 1);
    for (int up = 0; up < 3; ++up)
        game.tap(SDLK_UP);
    EXPECT_EQ(watch->pace(), WatchScreen::kFastest);
    int64_t before = watch->framesPlayed();
    game.frames(10);
    EXPECT_EQ(watch->framesPlayed() - before, 10 * WatchScreen::kFastest);

    game.tap(SDLK_RETURN);
    ASSERT_TRUE(watch->isPaused());
    before = watch->framesPlayed();
    game.frames(30);
    EXPECT_EQ(watch->framesPlayed(), before);
    game.tap(SDLK_RIGHT);
    EXPECT_EQ(watch->framesPlayed(), before + 1) << "one frame a press";
    game.tap(SDLK_RETURN);
    EXPECT_FALSE(watch->isPaused());
    ASSERT_TRUE(game.until([&] { return watch->isOver(); }));
    EXPECT_EQ(getScore(), played);

    game.tap(SDLK_ESCAPE);
    EXPECT_NE(game.top<TitleMenu>(), nullptr) << "back where the replay was chosen";
    EXPECT_EQ(contentsOf(game.scoresFile()), scores);
    EXPECT_EQ(contentsOf(game.settingsFile()), settings);
}

// A game kept before replays existed keeps its place and says it has no replay; the game
// played since plays again from the table.
TEST(Watching, FromTheTableEachGameThatHasAReplay) {
    PlayedRun game(platform::Extras::everything(),
                   {"", "rotorstorm scores 1\n5000 OLD 2 2026-11-30\n"});
    openTitleMenuAt(game, 0);
    game.tap(SDLK_RETURN);
    playAGameWithFireHeld(game);
    const uint32_t played = getScore();
    game.tap(SDLK_ESCAPE);

    openTitleMenuAt(game, kHighScores);
    game.tap(SDLK_RETURN);
    const TableScreen* table = game.top<TableScreen>();
    ASSERT_NE(table, nullptr);
    game.tap(SDLK_RETURN);
    EXPECT_EQ(game.top<TableScreen>(), table) << "the old game has nothing to watch";
    EXPECT_EQ(table->note(), "NO REPLAY OF THIS GAME");
    game.tap(SDLK_DOWN);
    game.tap(SDLK_RETURN);
    const WatchScreen* watch = game.top<WatchScreen>();
    ASSERT_NE(watch, nullptr);
    ASSERT_TRUE(game.until([&] { return watch->isOver(); }));
    EXPECT_EQ(getScore(), played);
}

} // namespace
