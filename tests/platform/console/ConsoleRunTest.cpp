// On the console a run is one game, as its menu program starts it: after game over no sign
// comes up and neither START nor fire begins another game (START and SELECT go back to the
// menu); nothing is kept from run to run, so no game asks for initials; and its left-hand
// panel stays the picture it always was. This program is built with the console's platform
// instead of the desktop's.
#include "TestDisplay.h"

#include "actors/Chopper.h"
#include "frontend/AfterGameOver.h"
#include "game/Game.h"
#include "platform/Platform.h"
#include "shell/BitmapBank.h"
#include "shell/HeldButtons.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<Uint8> pixelsOf(SDL_Surface* surface) {
    const Uint8* first = static_cast<const Uint8*>(surface->pixels);
    return std::vector<Uint8>(first, first + surface->pitch * surface->h);
}

TEST(ConsoleRun, KeepsNothingAndOffersNoAnotherGameAfterGameOver) {
    EXPECT_EQ(platform::folderFor(platform::Keeps::Scores), "");
    EXPECT_EQ(platform::folderFor(platform::Keeps::Settings), "");
    HighScores scores(platform::folderFor(platform::Keeps::Scores));
    scores.load();
    EXPECT_FALSE(scores.earnsAPlace(1300)) << "a score that earns a place wherever a table is kept";
    AfterGameOver afterGameOver(scores);
    HeldButtons buttons;
    setButtonSource(&buttons);
    SDL_Surface* screen =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
    ASSERT_NE(screen, nullptr);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 40, 80, 160));
    const std::vector<Uint8> playfield = pixelsOf(screen);

    // The presses that start another game on the desktop: let go, then START; let go, then fire.
    const int presses[] = {-1, kButtonStart, -1, kButtonFire, -1, kButtonStart};
    for (int button : presses) {
        buttons.set(0);
        if (button >= 0)
            buttons.press(button);
        EXPECT_EQ(platform::betweenFrames(), platform::NextStep::NextFrame) << "button " << button;
        EXPECT_FALSE(afterGameOver.anotherGameAsked(true)) << "button " << button;
        EXPECT_FALSE(afterGameOver.isEnteringInitials());
        afterGameOver.drawOverPlayfield(screen);
    }
    EXPECT_EQ(platform::anotherGameSign(), nullptr);
    EXPECT_TRUE(pixelsOf(screen) == playfield) << "no sign over the playfield";

    SDL_FreeSurface(screen);
    setButtonSource(nullptr);
}

// No lives, no shield: through a game's start, a hit and the wait after it, every pixel of
// the left-hand panel is the background picture's.
TEST(ConsoleRun, KeepsTheLeftHandPanelAsThePicture) {
    EXPECT_FALSE(platform::showsLivesAndShield());
    loadTestBitmaps();
    HeldButtons buttons;
    setButtonSource(&buttons);
    startGame();
    SDL_Surface* screen = getDisplay();
    SDL_Surface* background = surfaceOf(picture::kBackground);
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 100)
            player()->hit();
        runFrame(nullptr);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(getPixel(screen, x, y), getPixel(background, x, y))
                    << x << "," << y << " in frame " << frame;
    }
    endGame();
    setButtonSource(nullptr);
}

} // namespace
