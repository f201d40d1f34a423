// The options as a player works them, keys held as people hold them: a key chosen for an action
// does nothing else; the menus' own keys stay; every entry shows the setting as it is.
#include "screens/OptionsScreen.h"

#include "PlayedRun.h"
#include "TestDisplay.h"
#include "platform/SdlLayer.h"
#include "platform/Window.h"
#include "playerfiles/SettingsStore.h"
#include "screens/ScreenStack.h"
#include "screens/TitleScreen.h"
#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "shell/PlayfieldSign.h"
#include "shell/Screen.h"
#include "shell/Sound.h"

#include <gtest/gtest.h>

namespace {

// Whether the screen shows the text as a menu writes its chosen entry, somewhere on its plate.
bool shows(const std::string& text) {
    SDL_Surface* display = getDisplay();
    const SignColours colours = signColours(display);
    SDL_Surface* written = SDL_ConvertSurface(display, display->format, SDL_SWSURFACE);
    SDL_FillRect(written, nullptr, colours.plate);
    drawText(written, 0, 0, text, colours.ink);
    const int width = textWidth(text), height = fontsheet::kGlyphHeight;
    bool found = false;
    for (int y = 0; y + height <= display->h && !found; ++y)
        for (int x = 0; x + width <= display->w && !found; ++x) {
            found = true;
            for (int dy = 0; dy < height && found; ++dy)
                for (int dx = 0; dx < width && found; ++dx)
                    found = getPixel(display, x + dx, y + dy) == getPixel(written, dx, dy);
        }
    SDL_FreeSurface(written);
    return found;
}

// A value that left and right change, as its entry shows it when chosen.
std::string betweenArrows(const std::string& value) {
    return fontsheet::kArrowLeft + (" " + value + " ") + fontsheet::kArrowRight;
}

class Options : public ::testing::Test {
  protected:
    void SetUp() override {
        game.tap(SDLK_o);
        ASSERT_NE(options(), nullptr);
    }
    OptionsScreen* options() { return game.top<OptionsScreen>(); }
    std::string chosen() { return options()->menu().labelOf(options()->menu().chosen()); }
    void reach(const std::string& label) {
        for (int i = 0; i < 12 && chosen() != label; ++i)
            game.tap(SDLK_DOWN);
        ASSERT_EQ(chosen(), label);
    }
    const Settings& settings() { return game.run().settings().current(); }

    PlayedRun game;
};

// Taken for FIRE, X sets the binding and nothing else: the entry is not taken again by X,
// now a fire key, while it is held.
TEST_F(Options, AKeyChosenForAnActionDoesNothingElse) {
    game.tap(SDLK_RETURN); // KEYBOARD
    reach("FIRE");
    game.tap(SDLK_RETURN);
    ASSERT_TRUE(options()->isWaitingForAKey());
    game.tap(SDLK_x, 9);
    EXPECT_FALSE(options()->isWaitingForAKey()) << "the prompt came back";
    EXPECT_EQ(settings().keys.controlsOf(Action::Fire), std::vector<SDLKey>{SDLK_x});
    EXPECT_EQ(options()->menu().noteText(), "FIRE: X");
    EXPECT_EQ(chosen(), "FIRE");

    // W for UP leaves the choice where it was, and does not wrap it round to BACK.
    reach("UP");
    game.tap(SDLK_RETURN);
    game.tap(SDLK_w, 9);
    EXPECT_EQ(chosen(), "UP");
    EXPECT_EQ(settings().keys.controlsOf(Action::Up), std::vector<SDLKey>{SDLK_w});
}

// Escape while a key is awaited keeps the key the action has, as the prompt says, without a
// word of refusal, and the options stay open.
TEST_F(Options, EscapeKeepsTheKeyAsThePromptSays) {
    game.tap(SDLK_RETURN);
    reach("FIRE");
    game.tap(SDLK_RETURN);
    EXPECT_NE(options()->menu().noteText().find("ESCAPE"), std::string::npos)
        << options()->menu().noteText();
    game.tap(SDLK_ESCAPE);
    EXPECT_FALSE(options()->isWaitingForAKey());
    EXPECT_EQ(options()->menu().noteText(), "");
    EXPECT_EQ(options()->page(), OptionsScreen::Page::Keyboard);
    EXPECT_EQ(settings().keys.controlsOf(Action::Fire),
              KeyBindings::defaults().controlsOf(Action::Fire));
}

// With UP on W and START on S the arrows and Enter still work every menu.
TEST_F(Options, TheArrowsAndEnterStillWorkAfterTheirKeysWereGivenAway) {
    game.tap(SDLK_RETURN);
    game.tap(SDLK_RETURN); // UP
    game.tap(SDLK_w);
    reach("START");
    game.tap(SDLK_RETURN);
    game.tap(SDLK_s);
    ASSERT_EQ(settings().keys.controlsOf(Action::Start), std::vector<SDLKey>{SDLK_s});
    reach("BACK");
    game.tap(SDLK_RETURN);
    EXPECT_EQ(options()->page(), OptionsScreen::Page::Main);
    game.tap(SDLK_UP);
    EXPECT_EQ(chosen(), "BACK") << "up from the first entry goes round";
    game.tap(SDLK_RETURN);
    EXPECT_EQ(options(), nullptr);
    EXPECT_NE(game.top<TitleScreen>(), nullptr);
}

// The volume's keys work here too, and the entry shows the volume as the file keeps it; left
// and right step on from wherever it stands.
TEST_F(Options, TheVolumeIsOneNumberWhereverItIsSetOrShown) {
    reach("VOLUME");
    game.tap(SDLK_MINUS, 5);
    EXPECT_EQ(settings().volume, kInitialVolume - 5);
    EXPECT_EQ(getVolume(), kInitialVolume - 5);
    EXPECT_TRUE(shows(betweenArrows("55")));
    game.tap(SDLK_RIGHT);
    EXPECT_EQ(settings().volume, 56);
    game.tap(SDLK_LEFT);
    game.tap(SDLK_LEFT);
    EXPECT_EQ(settings().volume, 40);
    EXPECT_TRUE(shows(betweenArrows("40")));
    game.closeWindow();
    EXPECT_NE(contentsOf(game.settingsFile()).find("volume = 40\n"), std::string::npos);
}

// F11 switches full screen while the options are open, and their entry follows it.
TEST_F(Options, TheFullScreenEntryFollowsTheFullScreenKey) {
    if (!platform::window().offersFullscreen() || !isLayerOverSdl2())
        GTEST_SKIP() << "no full screen on this SDL's dummy driver";
    reach("FULL SCREEN");
    game.tap(SDLK_F11);
    EXPECT_TRUE(platform::window().isFullscreen());
    EXPECT_TRUE(settings().fullscreen);
    game.tap(SDLK_F11);
    EXPECT_FALSE(platform::window().isFullscreen());
    EXPECT_FALSE(settings().fullscreen);
}

// Every key that acts is in the list: either Ctrl fires.
TEST_F(Options, TheKeyboardListNamesEveryKeyThatActs) {
    EXPECT_EQ(settings().keys.describe(Action::Fire), "SPACE/CTRL/Z");
    Action action;
    ASSERT_TRUE(settings().keys.actionOf(SDLK_RCTRL, action));
    EXPECT_EQ(action, Action::Fire);
}

} // namespace
