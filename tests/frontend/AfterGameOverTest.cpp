// After game over, in the frames where only the sky moves on: the initials when the score
// earns a place, the table with that game marked, and the offer of another game.
#include "frontend/AfterGameOver.h"
#include "frontend/PlayScreens.h"

#include "../game/WorldFixture.h"
#include "ScratchFolder.h"
#include "TestEvents.h"
#include "actors/Chopper.h"
#include "actors/EnemyList.h"
#include "game/Level.h"
#include "game/ParticleList.h"
#include "shell/Screen.h"
#include "sprites/Playfield.h"
#include "sprites/SpriteList.h"

#include <gtest/gtest.h>

namespace {

class AfterTheGame : public WorldTest {
  protected:
    // Ends the game with this score, and plays the frames of its banner.
    void endGameWith(uint32_t score) {
        addScore(score);
        gameOver();
        for (int frame = 0; frame < 1000 && !isGameOverBannerGone(); ++frame)
            ASSERT_FALSE(frameAsked()) << "frame " << frame << " of the banner";
        ASSERT_TRUE(isGameOverBannerGone());
    }
    // One frame as the real game runs it: true when it asked for another game.
    bool frameAsked() {
        EXPECT_TRUE(runFrame(&screens));
        return screens.anotherGameAsked(isGameOverBannerGone());
    }
    void hold(int button, int frames = 1) {
        buttons.press(button);
        for (int i = 0; i < frames; ++i)
            frameAsked();
        buttons.release(button);
        frameAsked();
    }
    void type(SDLKey key) {
        SDL_Event press = keyDown(key);
        SDL_PushEvent(&press);
        frameAsked();
    }
    std::string savedTable() const { return contentsOf(scratch.path() + "/scores.txt"); }

    ScratchFolder scratch{ScratchFolder::Enter::No};
    HighScores scores{scratch.path()};
    PlayerSettings nothingChosen{""};
    PlayScreens screens{scores, nothingChosen};
    const AfterGameOver& after() const { return screens.afterTheGame(); }
};

TEST_F(AfterTheGame, AScoreThatEarnsAPlaceAsksForInitialsThenShowsTheTableAndOffersAnotherGame) {
    screens.gameStarts();
    buttons.press(kButtonFire); // fire held to the end of the game picks no letter
    endGameWith(1300);
    frameAsked();
    ASSERT_TRUE(after().isEnteringInitials());
    EXPECT_EQ(after().initials()->initials(), "AAA");
    for (int i = 0; i < 30; ++i)
        frameAsked();
    EXPECT_TRUE(after().isEnteringInitials()) << "the held fire button accepted nothing";
    buttons.release(kButtonFire);

    hold(kButtonUp);           // B
    hold(kButtonRight);        // to the second letter
    hold(kButtonDown);         // Z
    type(SDLK_x);              // typed: X, and on to the third
    type(SDLK_z);              // Z is a letter here, though it also fires
    EXPECT_TRUE(after().isEnteringInitials());
    EXPECT_EQ(after().initials()->initials(), "BXZ");
    buttons.press(kButtonStart);
    EXPECT_FALSE(frameAsked());

    EXPECT_FALSE(after().isEnteringInitials());
    EXPECT_EQ(after().markedPlace(), 0);
    EXPECT_EQ(savedTable(), "rotorstorm scores 1\n1300 BXZ 1 " + today() + "\n");

    // The offer of another game comes once START and fire are let go, and takes a fresh press.
    bool asked = false;
    for (int i = 0; i < 30 && !asked; ++i)
        asked = frameAsked();
    EXPECT_FALSE(asked) << "START held on from the initials starts nothing";
    buttons.release(kButtonStart);
    frameAsked();
    buttons.press(kButtonStart);
    EXPECT_TRUE(frameAsked());
}

// A key pressed and let go between two frames is never seen held; its events still count.
// A START pressed during play does not count for the initials that come later.
TEST_F(AfterTheGame, AKeyTappedBetweenTwoFramesCounts) {
    screens.gameStarts();
    SDL_Event tap[] = {keyDown(SDLK_RETURN), keyUp(SDLK_RETURN)};
    for (SDL_Event& event : tap)
        SDL_PushEvent(&event);
    endGameWith(1300);
    frameAsked();
    ASSERT_TRUE(after().isEnteringInitials()) << "the tap in play was not taken for the initials";
    for (SDL_Event& event : tap)
        SDL_PushEvent(&event);
    frameAsked();
    EXPECT_FALSE(after().isEnteringInitials());
    frameAsked();
    for (SDL_Event& event : tap)
        SDL_PushEvent(&event);
    EXPECT_TRUE(frameAsked()) << "another game";
}

TEST_F(AfterTheGame, AHeldDirectionRunsThroughTheLetters) {
    screens.gameStarts();
    endGameWith(1300);
    frameAsked();
    buttons.press(kButtonDown);
    for (int i = 0; i < 60; ++i)
        frameAsked();
    buttons.release(kButtonDown);
    // Once at the press, then at the 19th frame held and every 4th after it: 12 letters back.
    EXPECT_EQ(after().initials()->initials(), "OAA");
}

TEST_F(AfterTheGame, ScoresThatEarnNoPlaceGoStraightToTheOffer) {
    for (uint32_t score : {0u, 500u}) {
        scores.add({900, "TOP", 1, "2026-12-17"});
        for (int i = 0; i < 9; ++i)
            scores.add({800, "MID", 1, "2026-12-17"}); // a full table, the last at 800
        screens.gameStarts();
        endGameWith(score);
        frameAsked();
        EXPECT_FALSE(after().isEnteringInitials()) << score;
        startScoreAgain();
        ASSERT_TRUE(startAnotherGame());
    }
}

TEST_F(AfterTheGame, AGameThatEndsDuringTheInitialsKeepsItsPlaceWithThemAsTheyStand) {
    screens.gameStarts();
    endGameWith(2000);
    frameAsked();
    type(SDLK_q);
    screens.gameEnds(); // the window closed
    EXPECT_EQ(savedTable(), "rotorstorm scores 1\n2000 QAA 1 " + today() + "\n");

    // The next entry starts from the initials last entered.
    ASSERT_TRUE(startAnotherGame());
    screens.gameStarts();
    EXPECT_EQ(getHighScore(), 2000u);
    endGameWith(100);
    frameAsked();
    ASSERT_TRUE(after().isEnteringInitials());
    EXPECT_EQ(after().initials()->initials(), "QAA");
}

// The screens draw over the playfield only once the banner has gone, and never beyond it.
TEST_F(AfterTheGame, DrawOnlyOverThePlayfieldAfterTheBanner) {
    SDL_Surface* screen = getDisplay();
    screens.gameStarts();
    addScore(1300);
    gameOver();
    ASSERT_TRUE(runFrame(nullptr));
    std::vector<Uint32> before;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            before.push_back(getPixel(screen, x, y));
    screens.drawOverPlayfield(screen);
    screens.anotherGameAsked(false);
    screens.drawOverPlayfield(screen);
    int changed = 0;
    for (int y = 0, i = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x, ++i)
            changed += getPixel(screen, x, y) != before[i];
    EXPECT_EQ(changed, 0) << "nothing while the banner flies";

    endGameWith(0);
    frameAsked();
    ASSERT_TRUE(after().isEnteringInitials());
    screens.drawOverPlayfield(screen);
    int inside = 0, outside = 0;
    for (int y = 0, i = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x, ++i) {
            const bool differs = getPixel(screen, x, y) != before[i];
            (x >= kPlayfieldLeft && x < kPlayfieldEnd ? inside : outside) += differs;
        }
    EXPECT_GT(inside, 1000) << "the initials are drawn";
    EXPECT_EQ(outside, 0) << "and only over the playfield";
}
// Where no table is kept, the offer of another game comes once the banner has gone: START held
// over from play, or pressed while the banner flies, does nothing; a fresh press then starts a
// new game - mission 1 from its first frame, three lives, a score of 0, nothing left over -
// under the run's high score, and the helicopter flies again.
TEST_F(AfterTheGame, StartAfterTheBannerHasGoneBeginsAFreshGameUnderTheRunsHighScore) {
    HighScores nothingKept("");
    AfterGameOver offer(nothingKept);
    offer.gameStarts();
    addScore(700);
    particles()->spawnDebris(160, 120);
    runFrame(nullptr);
    buttons.press(kButtonStart); // still held from play
    gameOver();
    int framesToSettle = 0;
    for (; !isGameOverBannerGone() && framesToSettle < 1000; ++framesToSettle) {
        if (framesToSettle == 60)
            buttons.release(kButtonStart);
        if (framesToSettle == 90)
            buttons.press(kButtonStart); // pressed anew, but the banner still flies
        ASSERT_TRUE(runFrame(nullptr));
        ASSERT_FALSE(offer.anotherGameAsked(isGameOverBannerGone()))
            << "frame " << framesToSettle << " of the game-over screen";
    }
    ASSERT_TRUE(isGameOverBannerGone());
    EXPECT_GT(framesToSettle, 120) << "the banner flies its course first";
    ASSERT_TRUE(runFrame(nullptr));
    EXPECT_FALSE(offer.anotherGameAsked(true)) << "held, not pressed";
    buttons.release(kButtonStart);
    EXPECT_FALSE(offer.anotherGameAsked(true));
    buttons.press(kButtonStart);
    ASSERT_TRUE(offer.anotherGameAsked(true));
    buttons.release(kButtonStart);

    ASSERT_TRUE(startAnotherGame());

    EXPECT_FALSE(isGameOver());
    EXPECT_EQ(getScore(), 0u);
    EXPECT_EQ(getHighScore(), 700u);
    EXPECT_EQ(player()->getLives(), 3);
    EXPECT_EQ(level()->getMission(), 1);
    EXPECT_EQ(level()->getFrameCounter(), 0u);
    EXPECT_EQ(particles()->size(), 0u);
    EXPECT_EQ(effects()->size(), 0u);
    EXPECT_EQ(enemies()->size(), 0u);
    EXPECT_EQ(getTint(), grey()) << "the last game's mission colours are gone";
    ASSERT_TRUE(runFrame(nullptr));
    const int32_t startY = player()->getRawY();
    buttons.press(kButtonUp);
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(runFrame(nullptr));
    EXPECT_LT(player()->getRawY(), startY) << "the helicopter flies again";
}

} // namespace
