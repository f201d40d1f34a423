// The keys a player chooses: a key moves to its new action, but never so that another action
// is left without a key, and never one the game keeps for itself.
#include "shell/KeyBindings.h"
#include "shell/Buttons.h"

#include "HeldButtonsProbe.h"

#include <gtest/gtest.h>

namespace {

struct BindCase {
    const char* name;
    Action action;
    SDLKey key;
    bool bound;
    const char* why;               // part of the refusal
    std::vector<SDLKey> fireAfter; // the fire keys afterwards
};
void PrintTo(const BindCase& c, std::ostream* out) {
    *out << c.name;
}

class Binding : public ::testing::TestWithParam<BindCase> {};

TEST_P(Binding, TakesAKeyFromAnotherActionOnlyIfThatKeepsOne) {
    const BindCase& c = GetParam();
    KeyBindings keys = KeyBindings::defaults();
    std::string why;
    EXPECT_EQ(keys.bind(c.action, c.key, why), c.bound);
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(keys.controlsOf(Action::Fire), c.fireAfter);
    EXPECT_TRUE(keys.isConsistent());
    if (c.bound) {
        EXPECT_EQ(keys.controlsOf(c.action), std::vector<SDLKey>{c.key});
    }
}

const std::vector<SDLKey> kFireKeys = {SDLK_SPACE, SDLK_LCTRL, SDLK_RCTRL, SDLK_z};

INSTANTIATE_TEST_SUITE_P(
    Keys, Binding,
    ::testing::Values(
        BindCase{"AFreeKey", Action::Fire, SDLK_x, true, "", {SDLK_x}},
        BindCase{
            "OneOfSeveral", Action::Up, SDLK_z, true, "", {SDLK_SPACE, SDLK_LCTRL, SDLK_RCTRL}},
        BindCase{"AnotherActionsOnlyKey", Action::Fire, SDLK_UP, false, "UP'S ONLY KEY", kFireKeys},
        BindCase{"Escape", Action::Pause, SDLK_ESCAPE, false, "KEPT BY THE GAME", kFireKeys},
        BindCase{"AVolumeKey", Action::Fire, SDLK_MINUS, false, "KEPT BY THE GAME", kFireKeys},
        BindCase{"FullScreensKey", Action::Start, SDLK_F11, false, "KEPT BY THE GAME", kFireKeys}),
    [](const auto& info) { return std::string(info.param.name); });

// The game reads the keys the player chose, through the same buttons as before: the new key
// holds fire, the old one no longer does.
TEST(KeyBindings, ReachTheGameThroughItsButtons) {
    KeyBindings keys = KeyBindings::defaults();
    std::string why;
    ASSERT_TRUE(keys.bind(Action::Fire, SDLK_x, why));
    setKeyBindings(keys);
    EXPECT_EQ(buttonOfKey(SDLK_x), kButtonFire);
    EXPECT_EQ(buttonOfKey(SDLK_SPACE), -1);
    Uint8* state = SDL_GetKeyState(nullptr);
    state[SDLK_SPACE] = 1;
    EXPECT_EQ(heldButtons(), std::set<int>{});
    state[SDLK_SPACE] = 0;
    state[SDLK_x] = 1;
    EXPECT_EQ(heldButtons(), std::set<int>{kButtonFire});
    state[SDLK_x] = 0;
    setKeyBindings(KeyBindings::defaults());
}

TEST(KeyBindings, NamesReadBackAsTheirKeys) {
    for (SDLKey key : {SDLK_SPACE, SDLK_LCTRL, SDLK_RETURN, SDLK_KP_ENTER, SDLK_x, SDLK_PAUSE})
        EXPECT_EQ(keyNamed(keyName(key)), key) << keyName(key);
    EXPECT_EQ(keyNamed("no such key"), SDLK_UNKNOWN);
    EXPECT_EQ(KeyBindings::defaults().describe(Action::Fire), "SPACE/CTRL/Z") << "either Ctrl";
    EXPECT_EQ(KeyBindings::defaults().describe(Action::Start), "ENTER");
}

} // namespace
