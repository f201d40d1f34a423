// Every text the screens around the game can show fits its plate at the game's own size,
// wrapped or shortened: the menus and their notes, the initials, the table and the signs.
#include "PlayedRun.h"
#include "TestDisplay.h"
#include "game/Game.h"
#include "game/Score.h"
#include "playerfiles/SettingsStore.h"
#include "screens/ConfirmScreen.h"
#include "screens/InitialsScreen.h"
#include "screens/Menu.h"
#include "screens/OptionsScreen.h"
#include "screens/PauseScreen.h"
#include "screens/PlayAgainScreen.h"
#include "screens/PlayScreen.h"
#include "screens/ScoreBoard.h"
#include "screens/TitleMenu.h"
#include "shell/Screen.h"
#include "sprites/Playfield.h"

#include <gtest/gtest.h>

namespace {

// The smallest rectangle holding everything the screen draws, over a black screen.
SDL_Rect drawnArea(StackedScreen& screen) {
    SDL_Surface* display = getDisplay();
    SDL_FillRect(display, nullptr, rgb(0, 0, 0));
    screen.draw(display);
    int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (getPixel(display, x, y) != rgb(0, 0, 0)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {0, 0, 0, 0};
    return {static_cast<Sint16>(left), static_cast<Sint16>(top),
            static_cast<Uint16>(right - left + 1), static_cast<Uint16>(bottom - top + 1)};
}

// Drawn within a plate of the menus' width, within the playfield.
void expectFits(StackedScreen* screen, const std::string& what, int plateWidth = Menu::kWidth) {
    ASSERT_NE(screen, nullptr) << what;
    const SDL_Rect area = drawnArea(*screen);
    EXPECT_GT(area.w, 0) << what;
    EXPECT_LE(area.w, plateWidth) << what << ": wider than its plate";
    EXPECT_GE(area.x, kPlayfieldLeft) << what;
    EXPECT_LE(area.x + area.w, kPlayfieldEnd) << what;
}

class TextFits : public ::testing::Test {
  protected:
    template <typename Screen> Screen* top() { return game.top<Screen>(); }
    // A settings file may give an action more keys than its row has room to name.
    PlayedRun game{platform::Extras::everything(),
                   {"rotorstorm settings 1\nkey.fire = space, left ctrl, right ctrl, z, x, c, v, "
                    "scroll lock, keypad 0\n",
                    ""}};
};

TEST_F(TextFits, EveryMenuAndEveryNoteOfTheOptions) {
    ASSERT_EQ(game.run().settings().current().keys.controlsOf(Action::Fire).size(), 9u);
    game.tap(SDLK_RETURN);
    expectFits(top<TitleMenu>(), "the title's menu");
    game.tap(SDLK_ESCAPE);
    game.tap(SDLK_ESCAPE);
    expectFits(top<ConfirmScreen>(), "QUIT?");
    game.tap(SDLK_ESCAPE);

    game.tap(SDLK_o);
    OptionsScreen* options = top<OptionsScreen>();
    expectFits(options, "the options");
    const auto take = [&](const std::string& label) {
        for (int i = 0; i < 12 && options->menu().labelOf(options->menu().chosen()) != label; ++i)
            game.tap(SDLK_DOWN);
        ASSERT_EQ(options->menu().labelOf(options->menu().chosen()), label);
        game.tap(SDLK_RETURN);
    };
    take("KEYBOARD");
    expectFits(options, "the keyboard's page, with FIRE's many keys");
    take("BACK");
    take("RESET TO DEFAULTS");
    expectFits(options, options->menu().noteText());
    take("FIND GAMEPADS");
    expectFits(options, options->menu().noteText());
    take("GAMEPAD");
    expectFits(options, "the gamepad's page");
    take("FIRE");
    expectFits(options, options->menu().noteText());
    take("BACK");

    take("KEYBOARD");
    for (int action = 0; action < kChosenKeyActions; ++action) {
        const std::string label = nameOf(static_cast<Action>(action));
        // Its prompt; a key the game keeps; a key another action cannot spare; the longest name.
        for (SDLKey key : {SDLK_MINUS, action == 3 ? SDLK_LEFT : SDLK_RIGHT, SDLK_SCROLLOCK}) {
            take(label);
            expectFits(options, options->menu().noteText());
            game.tap(key);
            expectFits(options, options->menu().noteText());
        }
    }
}

TEST_F(TextFits, ThePauseTheInitialsAndTheTable) {
    game.tap(SDLK_RETURN);
    game.tap(SDLK_RETURN);
    game.tap(SDLK_p);
    expectFits(top<PauseScreen>(), "the pause");
    game.tap(SDLK_p);

    addScore(kLargestScore); // the largest score there can be
    gameOver();
    ASSERT_TRUE(game.until([&] { return top<InitialsScreen>() != nullptr; }));
    expectFits(top<InitialsScreen>(), "NEW HIGH SCORE 999999");
    game.frames(InitialsScreen::kDeafFrames);
    game.tap(SDLK_RETURN);
    expectFits(top<PlayAgainScreen>(), "the table and the sign", kScoreBoardWidth);
}

} // namespace
