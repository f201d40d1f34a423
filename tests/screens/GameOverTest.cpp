// After the last life: the game kept in the table at once, then, once the banner has flown,
// the initials when the score earns a place, the table with that game marked, and the offer of
// another game - each played as a player plays them, with keys held as people hold them.
#include "PlayedRun.h"
#include "TestDisplay.h"
#include "TestEvents.h"
#include "actors/Chopper.h"
#include "actors/EnemyList.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/ParticleList.h"
#include "game/Score.h"
#include "playerfiles/ScoreTable.h"
#include "screens/InitialsScreen.h"
#include "screens/PlayAgainScreen.h"
#include "screens/PlayScreen.h"
#include "screens/TitleScreen.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "sprites/Playfield.h"
#include "sprites/SpriteList.h"

#include <gtest/gtest.h>

namespace {

std::string tableWith(const std::string& games) {
    return "rotorstorm scores 1\n" + games;
}

// The games a table's text holds, each as "1300 AAA 1 2026-12-17 normal 100", and whether it
// names a replay; "damaged" when it is not a table.
std::string gamesIn(const std::string& text) {
    std::string fault;
    const auto table = ScoreTable::fromText(text, fault);
    if (!table)
        return "damaged: " + fault;
    std::string games;
    for (const ScoreEntry& game : table->entries())
        games += std::to_string(game.score) + " " + game.initials + " " +
                 std::to_string(game.mission) + " " + game.date + " " + nameOf(game.level) + " " +
                 std::to_string(game.speed) + (game.replay.empty() ? "" : " with its replay") +
                 "\n";
    return games;
}

class GameOver : public ::testing::Test {
  protected:
    virtual PlayedRun::Files files() const { return {}; }

    void SetUp() override {
        played = std::make_unique<PlayedRun>(platform::Extras::everything(), files());
        game().tap(SDLK_RETURN); // the title's menu
        game().tap(SDLK_RETURN); // PLAY
        ASSERT_NE(game().top<PlayScreen>(), nullptr);
    }
    // The game ends with this score; the frames until its banner has flown.
    void endWith(uint32_t score) {
        addScore(score);
        gameOver();
        game().frame();
    }
    void bannerFlies() {
        ASSERT_TRUE(game().until([] { return isGameOverBannerGone(); }));
        game().frame();
    }
    InitialsScreen* initials() { return game().top<InitialsScreen>(); }
    std::string saved() { return gamesIn(contentsOf(game().scoresFile())); }

    PlayedRun& game() { return *played; }
    std::unique_ptr<PlayedRun> played;
};

TEST_F(GameOver, AGameThatEarnsAPlaceIsKeptAtOnceAndItsInitialsUpdateTheSameEntry) {
    endWith(1300);
    EXPECT_EQ(saved(), "1300 AAA 1 " + today() + " normal 100 with its replay\n")
        << "kept as the last life is lost, under the last initials";
    bannerFlies();
    ASSERT_NE(initials(), nullptr);
    EXPECT_EQ(initials()->entry().initials(), "AAA");
    game().frames(InitialsScreen::kDeafFrames);

    game().tap(SDLK_UP);    // B
    game().tap(SDLK_RIGHT); // to the second letter
    game().tap(SDLK_DOWN);  // Z
    game().tap(SDLK_x);     // typed: X, and on to the third
    game().tap(SDLK_z);     // Z is a letter here, though it also fires
    ASSERT_NE(initials(), nullptr);
    EXPECT_EQ(initials()->entry().initials(), "BXZ");
    game().tap(SDLK_BACKSPACE); // back to the second letter
    game().tap(SDLK_q);
    EXPECT_EQ(initials()->entry().initials(), "BQZ");
    game().tap(SDLK_RETURN);

    EXPECT_EQ(initials(), nullptr);
    EXPECT_NE(game().top<PlayAgainScreen>(), nullptr);
    EXPECT_EQ(saved(), "1300 BQZ 1 " + today() + " normal 100 with its replay\n")
        << "the same entry, renamed";
    EXPECT_EQ(game().run().settings().current().initials, "BQZ")
        << "the next entry starts from them";

    game().tap(SDLK_RETURN);
    EXPECT_NE(game().top<PlayScreen>(), nullptr) << "another game";
    EXPECT_FALSE(isGameOver());
}

// A player hammering fire (Space, or Z, which is a letter too) and flying through the last life
// sees the initials come up as they were: no press in their first half second counts, and then
// only a press made anew.
TEST_F(GameOver, FireHammeredThroughTheEndAcceptsNothingUnseen) {
    endWith(1300);
    for (int i = 0; i < 200 && !initials(); ++i)
        game().tap(SDLK_SPACE, 3);
    ASSERT_NE(initials(), nullptr);
    for (SDLKey key : {SDLK_SPACE, SDLK_z, SDLK_SPACE, SDLK_z, SDLK_SPACE}) // in the half second
        game().tap(key, 2);
    ASSERT_NE(initials(), nullptr) << "a press in the first half second accepted them";
    game().press(SDLK_SPACE);
    game().press(SDLK_UP);
    game().frames(InitialsScreen::kDeafFrames + 30);
    ASSERT_NE(initials(), nullptr) << "held from before, fire counts for nothing";
    EXPECT_EQ(initials()->entry().initials(), "AAA") << "nor a letter hammered or a direction held";
    game().release(SDLK_SPACE);
    game().release(SDLK_UP);
    game().frame();
    game().tap(SDLK_SPACE);
    EXPECT_EQ(initials(), nullptr) << "pressed anew, it accepts";
}

// A key pressed and let go between two frames is never seen held; its events still count.
TEST_F(GameOver, AKeyTappedBetweenTwoFramesCounts) {
    endWith(1300);
    bannerFlies();
    game().frames(InitialsScreen::kDeafFrames + 1);
    for (SDL_Event event : {keyDown(SDLK_RETURN), keyUp(SDLK_RETURN)})
        SDL_PushEvent(&event);
    game().frame();
    EXPECT_EQ(initials(), nullptr);
    EXPECT_NE(game().top<PlayAgainScreen>(), nullptr);
}

TEST_F(GameOver, AHeldDirectionRunsThroughTheLetters) {
    endWith(1300);
    bannerFlies();
    game().frames(InitialsScreen::kDeafFrames);
    game().tap(SDLK_DOWN, 59);
    // Once at the press, then at the 19th frame held and every 4th after it: 12 letters back.
    EXPECT_EQ(initials()->entry().initials(), "OAA");
}

class FullTable : public GameOver {
  protected:
    PlayedRun::Files files() const override {
        std::string games = "900 TOP 1 2026-12-17\n";
        for (int i = 0; i < 9; ++i)
            games += "800 MID 1 2026-12-17\n";
        return {"", tableWith(games)};
    }
};

TEST_F(FullTable, AScoreThatEarnsNoPlaceGoesStraightToTheOffer) {
    endWith(500);
    bannerFlies();
    EXPECT_EQ(initials(), nullptr);
    EXPECT_NE(game().top<PlayAgainScreen>(), nullptr);
    EXPECT_EQ(saved().find(" AAA "), std::string::npos);
}

TEST_F(GameOver, AGameThatEndsDuringTheInitialsKeepsThemAsTheyStand) {
    endWith(2000);
    bannerFlies();
    game().frames(InitialsScreen::kDeafFrames);
    game().tap(SDLK_q);
    game().closeWindow();
    EXPECT_EQ(saved(), "2000 QAA 1 " + today() + " normal 100 with its replay\n");
}

// Kept the moment the last life is lost: a window closed while the banner flies loses nothing.
TEST_F(GameOver, AWindowClosedWhileTheBannerFliesKeepsTheGame) {
    endWith(1300);
    game().frames(30);
    game().closeWindow();
    EXPECT_EQ(saved(), "1300 AAA 1 " + today() + " normal 100 with its replay\n");
}

// The screens after the game come up only once the banner has gone, and draw only over the
// playfield.
TEST_F(GameOver, DrawOnlyOverThePlayfieldAfterTheBanner) {
    endWith(1300);
    while (!isGameOverBannerGone()) {
        ASSERT_NE(game().top<PlayScreen>(), nullptr) << "nothing over the banner's flight";
        game().frame();
    }
    game().frame();
    ASSERT_NE(initials(), nullptr);
    SDL_Surface* screen = getDisplay();
    SDL_FillRect(screen, nullptr, rgb(0, 0, 0));
    initials()->draw(screen);
    int inside = 0, outside = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (getPixel(screen, x, y) != rgb(0, 0, 0))
                ++(x >= kPlayfieldLeft && x < kPlayfieldEnd ? inside : outside);
    EXPECT_GT(inside, 1000) << "the initials are drawn";
    EXPECT_EQ(outside, 0) << "and only over the playfield";
}

// START held over from play, or pressed while the banner flies, does nothing; a fresh press
// then starts a new game - mission 1 from its first frame, three lives, a score of 0, nothing
// left over - under the run's high score, and the helicopter flies again. Escape instead goes
// back to the title, in the title's own colours.
TEST_F(FullTable, StartAfterTheBannerBeginsAFreshGameUnderTheRunsHighScore) {
    addScore(700);
    particles()->spawnDebris(160, 120);
    game().press(SDLK_RETURN); // still held from play
    gameOver();
    game().frames(60);
    game().release(SDLK_RETURN);
    game().frames(30);
    game().tap(SDLK_RETURN); // pressed anew, but the banner still flies
    ASSERT_FALSE(isGameOverBannerGone());
    bannerFlies();
    ASSERT_NE(game().top<PlayAgainScreen>(), nullptr);
    game().press(SDLK_RETURN);
    game().frame();
    game().release(SDLK_RETURN);
    ASSERT_NE(game().top<PlayScreen>(), nullptr);

    EXPECT_FALSE(isGameOver());
    EXPECT_EQ(getScore(), 0u);
    EXPECT_EQ(getHighScore(), 900u);
    EXPECT_EQ(player()->getLives(), 3);
    EXPECT_EQ(level()->getMission(), 1);
    EXPECT_EQ(level()->getFrameCounter(), 0u);
    EXPECT_EQ(enemies()->size(), 0u);
    EXPECT_EQ(getTint(), rgb(172, 172, 172)) << "the last game's mission colours are gone";
    const int32_t startY = player()->getRawY();
    game().press(SDLK_UP);
    game().frames(30);
    game().release(SDLK_UP);
    EXPECT_LT(player()->getRawY(), startY) << "the helicopter flies again";

    gameOver();
    bannerFlies();
    game().tap(SDLK_ESCAPE);
    EXPECT_NE(game().top<TitleScreen>(), nullptr);
    EXPECT_EQ(level(), nullptr) << "the world is gone";
    EXPECT_EQ(getTint(), rgb(172, 172, 172));
}

} // namespace
