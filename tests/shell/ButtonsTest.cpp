/*
 * Checks that keys turn into the console's buttons, that a scripted source can stand in for the
 * devices, and that HeldButtons keeps one bit per button. Keyboard cases write SDL's key array
 * through KeysHeld, then compare the set that heldButtons() gathers by asking about each button
 * number. The key array and the button source outlive a test, so both are put back before it ends.
 */
#include "shell/Buttons.h"
#include "shell/HeldButtons.h"

#include "HeldButtonsProbe.h"
#include "TestDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Holds keys by writing SDL's own keyboard state, which is exactly what the game reads;
// the dummy video driver has no keyboard of its own to disagree.
class KeysHeld {
  public:
    // The member is filled before the body runs, so setAll walks the member, not the moved-from
    // parameter.
    explicit KeysHeld(std::vector<SDLKey> keys) : keys(std::move(keys)) { setAll(1); }
    // Lifts the keys even when an assertion ends the test early, so the next case starts with none
    // down.
    ~KeysHeld() { setAll(0); }

  private:
    void setAll(Uint8 down) {
        Uint8* state = SDL_GetKeyState(nullptr);
        for (SDLKey key : keys)
            state[key] = down;
    }
    std::vector<SDLKey> keys;
};

struct KeyCase {
    const char* name;
    std::vector<SDLKey> keys;
    std::set<int> buttons;
};
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyboardButtons : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardButtons, StandForTheConsoleButtons) {
    openTestDisplay();
    ASSERT_TRUE(heldButtons().empty());
    KeysHeld held(GetParam().keys);
    EXPECT_EQ(heldButtons(), GetParam().buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardButtons,
    ::testing::Values(
        KeyCase{"Up", {SDLK_UP}, {kButtonUp}}, KeyCase{"Left", {SDLK_LEFT}, {kButtonLeft}},
        KeyCase{"Down", {SDLK_DOWN}, {kButtonDown}}, KeyCase{"Right", {SDLK_RIGHT}, {kButtonRight}},
        KeyCase{"TwoArrowsHoldBothDirections", {SDLK_UP, SDLK_LEFT}, {kButtonUp, kButtonLeft}},
        KeyCase{"Space", {SDLK_SPACE}, {kButtonFire}},
        KeyCase{"LeftCtrl", {SDLK_LCTRL}, {kButtonFire}},
        KeyCase{"RightCtrl", {SDLK_RCTRL}, {kButtonFire}}, KeyCase{"Z", {SDLK_z}, {kButtonFire}},
        KeyCase{"Enter", {SDLK_RETURN}, {kButtonStart}},
        KeyCase{"Plus", {SDLK_PLUS}, {kButtonVolumeUp}},
        KeyCase{"PlusOnTheEqualsKey", {SDLK_EQUALS}, {kButtonVolumeUp}},
        KeyCase{"KeypadPlus", {SDLK_KP_PLUS}, {kButtonVolumeUp}},
        KeyCase{"Minus", {SDLK_MINUS}, {kButtonVolumeDown}},
        KeyCase{"KeypadMinus", {SDLK_KP_MINUS}, {kButtonVolumeDown}},
        KeyCase{"OtherKeysNothing", {SDLK_a, SDLK_ESCAPE, SDLK_RSHIFT}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(ButtonSource, ReplacesTheDevicesUntilResetToNull) {
    openTestDisplay();
    HeldButtons script;
    script.press(kButtonFire);
    // The keyboard holds up while the script holds fire, so the answer shows which source was
    // read.
    KeysHeld up({SDLK_UP});

    setButtonSource(&script);
    EXPECT_EQ(heldButtons(), std::set<int>{kButtonFire});
    // script is a local, so the source must be cleared before it goes out of scope.
    setButtonSource(nullptr);
    EXPECT_EQ(heldButtons(), std::set<int>{kButtonUp});
}

TEST(HeldButtons, PressAndReleaseOneButtonAtATimeAndIgnoreNumbersTheConsoleLacks) {
    HeldButtons buttons;
    buttons.press(kButtonUpLeft);
    buttons.press(kButtonVolumeDown);
    buttons.press(kButtonCount);
    buttons.press(-1);
    EXPECT_EQ(buttons.mask(), (1u << kButtonUpLeft) | (1u << kButtonVolumeDown));
    EXPECT_TRUE(buttons.isHeld(kButtonUpLeft));
    // Up-left is a button number of its own; holding it does not count as up.
    EXPECT_FALSE(buttons.isHeld(kButtonUp));

    buttons.release(kButtonUpLeft);
    EXPECT_EQ(buttons.mask(), 1u << kButtonVolumeDown);

    // This sets bits past the last button too, yet isHeld must still refuse kButtonCount and -1.
    buttons.set(~0u);
    EXPECT_TRUE(buttons.isHeld(kButtonCount - 1));
    EXPECT_FALSE(buttons.isHeld(kButtonCount));
    EXPECT_FALSE(buttons.isHeld(-1));
}

} // namespace
