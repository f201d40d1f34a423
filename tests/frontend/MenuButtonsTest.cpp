// The menus' buttons: every press counts once, however quick, and nothing held over from
// before a screen counts until it is let go.
#include "frontend/MenuButtons.h"

#include "shell/HeldButtons.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

class MenuButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override { setButtonSource(&held); }
    void TearDown() override { setButtonSource(nullptr); }

    // Whether the button counted in each of the next frames.
    std::vector<bool> framesCounting(int button, int frames) {
        std::vector<bool> counted;
        for (int frame = 0; frame < frames; ++frame) {
            buttons.update();
            counted.push_back(buttons.pressed(button));
        }
        return counted;
    }

    HeldButtons held;
    MenuButtons buttons;
};

TEST_F(MenuButtonsTest, EachPressCountsOnceEvenTwoWithinOneFrame) {
    buttons.notePress(kButtonDown); // pressed and let go before the frame looked
    EXPECT_EQ(framesCounting(kButtonDown, 3), (std::vector<bool>{true, false, false}));

    buttons.notePress(kButtonDown);
    buttons.notePress(kButtonDown);
    EXPECT_EQ(framesCounting(kButtonDown, 3), (std::vector<bool>{true, true, false}));
}

TEST_F(MenuButtonsTest, AButtonHeldFromBeforeCountsOnlyOnceLetGoAndPressedAgain) {
    held.press(kButtonFire);
    buttons.waitForRelease();
    EXPECT_EQ(framesCounting(kButtonFire, 30), std::vector<bool>(30, false));
    held.release(kButtonFire);
    buttons.update();
    held.press(kButtonFire);
    buttons.notePress(kButtonFire);
    EXPECT_EQ(framesCounting(kButtonFire, 2), (std::vector<bool>{true, false}));
}

TEST_F(MenuButtonsTest, AHeldDirectionRepeatsAndFireDoesNot) {
    held.press(kButtonDown);
    held.press(kButtonFire);
    buttons.notePress(kButtonDown);
    buttons.notePress(kButtonFire);
    const std::vector<bool> down = framesCounting(kButtonDown, 60);
    buttons = MenuButtons();
    buttons.notePress(kButtonFire);
    const std::vector<bool> fire = framesCounting(kButtonFire, 60);
    EXPECT_GT(std::count(down.begin(), down.end(), true), 5);
    EXPECT_EQ(std::count(fire.begin(), fire.end(), true), 1);
}

} // namespace
