// The player's window size, kept from run to run: the window takes it at start, and the
// options change it at once and keep the change.
#include "frontend/OptionsScreen.h"

#include "ScratchFolder.h"
#include "ShownWindow.h"
#include "TestDisplay.h"
#include "TestEvents.h"
#include "platform/Platform.h"
#include "shell/Screen.h"

#include <gtest/gtest.h>

namespace {

class ScreenChoices : public ::testing::Test {
  protected:
    void SetUp() override {
        openTestDisplay();
        if (platform::largestWindowScale() < 2)
            GTEST_SKIP() << "this SDL keeps the window at the screen's own size";
    }
    void TearDown() override { platform::setWindowScale(0); }

    static void expectWindowAt(int scale, const char* when) {
        const std::optional<PixelSize> size = shownSize();
        ASSERT_TRUE(size) << when;
        EXPECT_EQ(size->width, kScreenWidth * scale) << when;
        EXPECT_EQ(size->height, kScreenHeight * scale) << when;
    }
    // One press of a key, as the options read it in a frame.
    static void press(OptionsScreen& options, SDLKey key) {
        options.notice(keyDown(key));
        options.frame();
    }

    ScratchFolder folder{ScratchFolder::Enter::No};
};

TEST_F(ScreenChoices, TheKeptWindowSizeIsTakenAtStartAndTheOptionsChangeIt) {
    folder.write("settings.txt", "rotorstorm settings 1\nwindow-scale = 2\n");
    PlayerSettings settings(folder.path());
    settings.load();
    expectWindowAt(2, "at start");

    OptionsScreen options(settings);
    for (int presses = 0; presses < 12 && options.menu().labelOf(options.menu().chosen()) != "WINDOW SIZE";
         ++presses)
        press(options, SDLK_DOWN);
    ASSERT_EQ(options.menu().labelOf(options.menu().chosen()), "WINDOW SIZE");
    press(options, SDLK_LEFT);
    expectWindowAt(1, "one size down, at once");
    settings.change(options.choices()); // as the options close

    EXPECT_NE(contentsOf(folder.path() + "/settings.txt").find("window-scale = 1\n"), std::string::npos);
}

} // namespace
