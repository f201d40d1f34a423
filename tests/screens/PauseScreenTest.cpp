// The pause: no frame of play runs while the game stands still; its menu plays on, opens the
// options, ends the game, or quits after asking.
#include "screens/PauseScreen.h"
#include "PlayedRun.h"
#include "TestDisplay.h"
#include "TestEvents.h"
#include "actors/Chopper.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/LivesAndShieldPanel.h"
#include "game/Score.h"
#include "platform/Host.h"
#include "screens/ConfirmScreen.h"
#include "screens/InitialsScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PlayAgainScreen.h"
#include "screens/PlayScreen.h"
#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include <gtest/gtest.h>

namespace {

class Pause : public ::testing::Test {
  protected:
    virtual platform::Extras offers() const { return platform::Extras::everything(); }
    void SetUp() override {
        played = std::make_unique<PlayedRun>(offers());
        game().tap(SDLK_RETURN);
        game().tap(SDLK_RETURN);
        ASSERT_NE(game().top<PlayScreen>(), nullptr);
        game().frames(10);
    }
    PauseScreen* pause() { return game().top<PauseScreen>(); }
    PlayedRun& game() { return *played; }
    std::unique_ptr<PlayedRun> played;
};

// P, Pause and Escape all pause; no frame of play runs until the game goes on.
TEST_F(Pause, EachPauseKeyStopsThePlayUntilItGoesOn) {
    for (SDLKey key : {SDLK_p, SDLK_PAUSE, SDLK_ESCAPE}) {
        game().tap(key);
        ASSERT_NE(pause(), nullptr) << keyName(key);
        const uint32_t frameOfPlay = level()->getFrameCounter();
        game().frames(100);
        EXPECT_EQ(level()->getFrameCounter(), frameOfPlay) << keyName(key);
        game().tap(key);
        EXPECT_EQ(pause(), nullptr) << keyName(key) << " again plays on";
        EXPECT_GT(level()->getFrameCounter(), frameOfPlay);
    }
}

struct MenuCase {
    const char* name;
    std::vector<SDLKey> keys; // after the pause began, each held as a person holds it
    bool playsOn;
};
void PrintTo(const MenuCase& c, std::ostream* out) {
    *out << c.name;
}

class PauseMenus : public Pause, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(PauseMenus, PlayOnAsThePlayerChooses) {
    game().tap(SDLK_p);
    for (SDLKey key : GetParam().keys)
        game().tap(key);
    EXPECT_EQ(pause() == nullptr, GetParam().playsOn);
    EXPECT_EQ(platform::isPaused(), !GetParam().playsOn);
    EXPECT_FALSE(isGameOver());
}

INSTANTIATE_TEST_SUITE_P(
    Pause, PauseMenus,
    ::testing::Values(MenuCase{"NothingPressed", {}, false},
                      MenuCase{"ResumeTaken", {SDLK_RETURN}, true},
                      MenuCase{"Backspace", {SDLK_BACKSPACE}, true},
                      MenuCase{"DownAndUpAgain", {SDLK_DOWN, SDLK_UP, SDLK_SPACE}, true},
                      MenuCase{
                          "OptionsOpenedAndLeft", {SDLK_DOWN, SDLK_RETURN, SDLK_ESCAPE}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pause, OptionsOpenOverTheStandingGame) {
    game().tap(SDLK_p);
    game().tap(SDLK_DOWN);
    game().tap(SDLK_RETURN);
    EXPECT_NE(game().top<OptionsScreen>(), nullptr);
    game().tap(SDLK_ESCAPE);
    EXPECT_NE(pause(), nullptr);
}

// END GAME ends the game as if its last life were lost: the banner flies, then what comes after
// a game().
TEST_F(Pause, EndGameEndsItAsTheLastLifeWould) {
    addScore(1300);
    game().tap(SDLK_p);
    game().tap(SDLK_DOWN);
    game().tap(SDLK_DOWN);
    game().tap(SDLK_RETURN);
    EXPECT_EQ(pause(), nullptr);
    EXPECT_TRUE(isGameOver());
    EXPECT_FALSE(platform::isPaused());
    ASSERT_TRUE(game().until([&] { return game().top<PlayScreen>() == nullptr; }));
    EXPECT_NE(contentsOf(game().scoresFile()).find("1300 AAA"), std::string::npos);
    EXPECT_NE(game().top<InitialsScreen>(), nullptr) << "a place earned: its initials";
}

// QUIT asks first: NO goes back to the pause, YES ends the run.
TEST_F(Pause, QuitAsksFirst) {
    game().tap(SDLK_p);
    for (int i = 0; i < 3; ++i)
        game().tap(SDLK_DOWN);
    game().tap(SDLK_RETURN);
    ASSERT_NE(game().top<ConfirmScreen>(), nullptr);
    game().tap(SDLK_RETURN);
    ASSERT_NE(pause(), nullptr) << "NO";
    game().tap(SDLK_RETURN);
    game().tap(SDLK_DOWN);
    game().tap(SDLK_RETURN);
    EXPECT_FALSE(game().frame()) << "YES";
}

// The window out of focus pauses the game; back in focus, it plays on.
TEST_F(Pause, TheWindowsFocusPausesAndResumes) {
    SDL_Event lost{};
    lost.type = SDL_ACTIVEEVENT;
    lost.active.state = SDL_APPINPUTFOCUS;
    lost.active.gain = 0;
    SDL_PushEvent(&lost);
    game().frame();
    ASSERT_NE(pause(), nullptr);
    SDL_Event back = lost;
    back.active.gain = 1;
    SDL_PushEvent(&back);
    game().frames(2);
    EXPECT_EQ(pause(), nullptr);
}

// While the game stands still the lives' plate shows the lives there are: the life on its way
// back is lit, not caught dark half way through a blink.
TEST_F(Pause, TheLivesPlateShowsTheTrueCountWhilePaused) {
    player()->hit();
    game().until([] {
        return player()->getRespawnCountdown() / LivesAndShieldPanel::kBlinkFrames % 2 == 1;
    });
    ASSERT_GT(player()->getRespawnCountdown(), 0);
    game().tap(SDLK_p);
    const SDL_Rect plate = LivesAndShieldPanel::area();
    const SDL_Surface* life = surfaceOf(picture::kLifeIcon);
    int lit = 0;
    for (int slot = 0; slot < LivesAndShieldPanel::kLifeSlots; ++slot) {
        const int x =
            plate.x + LivesAndShieldPanel::kLifeSlotX + slot * LivesAndShieldPanel::kLifeSlotPitch;
        const int y = plate.y + LivesAndShieldPanel::kLifeSlotY;
        bool same = true;
        for (int dy = 0; dy < life->h && same; ++dy)
            for (int dx = 0; dx < life->w && same; ++dx)
                if (!isColourKey(surfaceOf(picture::kLifeIcon), dx, dy))
                    same = getPixel(getDisplay(), x + dx, y + dy) ==
                           getPixel(surfaceOf(picture::kLifeIcon), dx, dy);
        lit += same;
    }
    EXPECT_EQ(lit, player()->getLives());
}

class BarePause : public Pause {
  protected:
    platform::Extras offers() const override {
        platform::Extras some = platform::Extras::everything();
        some.options = some.quitFromMenus = false;
        return some;
    }
};

// A platform that offers no options, and cannot close itself, offers neither in the pause.
TEST_F(BarePause, OffersOnlyWhatThePlatformOffers) {
    game().tap(SDLK_p);
    ASSERT_NE(pause(), nullptr);
    ASSERT_EQ(pause()->menu().size(), 2);
    EXPECT_EQ(pause()->menu().labelOf(0), "RESUME");
    EXPECT_EQ(pause()->menu().labelOf(1), "END GAME");
}

} // namespace
