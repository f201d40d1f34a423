// The menus' input: every press counts once, however quick; nothing held from before counts
// until let go; the keys every menu answers to stay, whatever the player gave them.
#include "screens/MenuInput.h"

#include "TestDisplay.h"
#include "TestEvents.h"
#include "shell/Buttons.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

class MenuInputTest : public ::testing::Test {
  protected:
    void SetUp() override { openTestDisplay(); }
    void TearDown() override {
        for (SDLKey key : {SDLK_DOWN, SDLK_RETURN, SDLK_w, SDLK_SPACE})
            keys()[key] = 0;
        setKeyBindings(KeyBindings::defaults());
    }
    static Uint8* keys() { return SDL_GetKeyState(nullptr); }

    // Whether the command counted in each of the next frames.
    std::vector<bool> framesCounting(MenuCommand command, int frames) {
        std::vector<bool> counted;
        for (int frame = 0; frame < frames; ++frame) {
            input.update();
            counted.push_back(input.pressed(command));
        }
        return counted;
    }

    MenuInput input;
};

TEST_F(MenuInputTest, EachPressCountsOnceEvenTwoWithinOneFrame) {
    input.notice(keyDown(SDLK_DOWN)); // pressed and let go before the frame looked
    EXPECT_EQ(framesCounting(MenuCommand::Down, 3), (std::vector<bool>{true, false, false}));

    input.notice(keyDown(SDLK_DOWN));
    input.notice(keyDown(SDLK_DOWN));
    EXPECT_EQ(framesCounting(MenuCommand::Down, 3), (std::vector<bool>{true, true, false}));
}

TEST_F(MenuInputTest, AKeyHeldFromBeforeCountsOnlyOnceLetGoAndPressedAgain) {
    keys()[SDLK_SPACE] = 1;
    input.waitForRelease();
    EXPECT_EQ(framesCounting(MenuCommand::Accept, 30), std::vector<bool>(30, false));
    keys()[SDLK_SPACE] = 0;
    input.update();
    keys()[SDLK_SPACE] = 1;
    input.notice(keyDown(SDLK_SPACE));
    EXPECT_EQ(framesCounting(MenuCommand::Accept, 2), (std::vector<bool>{true, false}));
}

TEST_F(MenuInputTest, AHeldDirectionRepeatsAndAcceptDoesNot) {
    keys()[SDLK_DOWN] = 1;
    input.notice(keyDown(SDLK_DOWN));
    const std::vector<bool> down = framesCounting(MenuCommand::Down, 60);
    keys()[SDLK_DOWN] = 0;
    keys()[SDLK_RETURN] = 1;
    input.notice(keyDown(SDLK_RETURN));
    const std::vector<bool> accept = framesCounting(MenuCommand::Accept, 60);
    EXPECT_EQ(std::count(down.begin(), down.end(), true),
              12); // at once, then frames 19, 23, ... 59
    EXPECT_EQ(std::count(accept.begin(), accept.end(), true), 1);
}

struct KeyCase {
    SDLKey key;
    MenuCommand command;
};

// The arrows, Enter, Space, Escape and Backspace work whatever the player bound; the player's
// own keys work too.
TEST_F(MenuInputTest, TheMenusOwnKeysStayWhateverThePlayerBound) {
    KeyBindings chosen = KeyBindings::defaults();
    std::string why;
    ASSERT_TRUE(chosen.bind(Action::Up, SDLK_w, why));
    ASSERT_TRUE(chosen.bind(Action::Start, SDLK_s, why));
    setKeyBindings(chosen);
    for (const KeyCase& each :
         {KeyCase{SDLK_UP, MenuCommand::Up}, KeyCase{SDLK_w, MenuCommand::Up},
          KeyCase{SDLK_RETURN, MenuCommand::Accept}, KeyCase{SDLK_KP_ENTER, MenuCommand::Accept},
          KeyCase{SDLK_s, MenuCommand::Accept}, KeyCase{SDLK_SPACE, MenuCommand::Accept},
          KeyCase{SDLK_z, MenuCommand::Accept}, KeyCase{SDLK_ESCAPE, MenuCommand::Back},
          KeyCase{SDLK_BACKSPACE, MenuCommand::Back}}) {
        MenuCommand command;
        ASSERT_TRUE(MenuInput::commandOfKey(each.key, command)) << keyName(each.key);
        EXPECT_EQ(command, each.command) << keyName(each.key);
    }
    MenuCommand pause;
    ASSERT_TRUE(MenuInput::commandOfKey(SDLK_p, pause));
    EXPECT_EQ(pause, MenuCommand::Back) << "the pause key goes back, for the page's touch controls";
}

} // namespace
