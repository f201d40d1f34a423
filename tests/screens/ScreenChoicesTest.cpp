// The player's window size, kept from run to run: the window takes it at start, and the
// options change it at once and keep the change.
#include "PlayedRun.h"
#include "ShownWindow.h"
#include "TestDisplay.h"
#include "platform/Window.h"
#include "screens/OptionsScreen.h"
#include "shell/Screen.h"

#include <gtest/gtest.h>

namespace {

class ScreenChoices : public ::testing::Test {
  protected:
    void SetUp() override {
        openTestDisplay();
        // The test steps down from scale 2 to 1, so it needs a window that can reach 2; a skip
        // here keeps the test's body from running.
        if (platform::window().largestScale() < 2)
            GTEST_SKIP() << "this SDL keeps the window at the screen's own size";
    }
    // The window is shared through platform::window(), so a scale left set could carry over into
    // later tests.
    void TearDown() override { platform::window().setScale(0); }

    // A failed ASSERT leaves only this helper, before the empty optional is read; the calling test
    // goes on.
    static void expectWindowAt(int scale, const char* when) {
        const std::optional<PixelSize> size = shownSize();
        ASSERT_TRUE(size) << when;
        EXPECT_EQ(size->width, kScreenWidth * scale) << when;
        EXPECT_EQ(size->height, kScreenHeight * scale) << when;
    }
};

TEST_F(ScreenChoices, TheKeptWindowSizeIsTakenAtStartAndTheOptionsChangeIt) {
    PlayedRun game(platform::Extras::everything(),
                   {"rotorstorm settings 1\nwindow-scale = 2\n", ""});
    expectWindowAt(2, "at start");

    game.tap(SDLK_o);
    OptionsScreen* options = game.top<OptionsScreen>();
    ASSERT_NE(options, nullptr);
    // Twelve presses at most, so a missing entry fails the check below instead of looping forever.
    for (int presses = 0;
         presses < 12 && options->menu().labelOf(options->menu().chosen()) != "WINDOW SIZE";
         ++presses)
        game.tap(SDLK_DOWN);
    ASSERT_EQ(options->menu().labelOf(options->menu().chosen()), "WINDOW SIZE");
    game.tap(SDLK_LEFT);
    expectWindowAt(1, "one size down, at once");
    game.closeWindow();

    // The newline ends the match, so a value such as 10 would not pass for 1.
    EXPECT_NE(contentsOf(game.settingsFile()).find("window-scale = 1\n"), std::string::npos);
}

} // namespace
