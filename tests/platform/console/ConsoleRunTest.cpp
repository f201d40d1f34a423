// On the console a run is the game as it was made: nothing around it - no table, no initials,
// no sign after game over, no other game (START and SELECT go back to the menu) - and its
// left-hand panel stays the picture it always was. This program is built with the console's
// platform instead of the desktop's.
#include "PlayedRun.h"
#include "TestDisplay.h"

#include "actors/Chopper.h"
#include "game/Game.h"
#include "game/Score.h"
#include "platform/Extras.h"
#include "platform/Storage.h"
#include "screens/PlayScreen.h"
#include "shell/BitmapBank.h"
#include "shell/HeldButtons.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ConsoleRun, OffersNothingAroundTheGame) {
    const platform::Extras& offers = platform::extras();
    EXPECT_FALSE(offers.keepsFiles || offers.options || offers.livesPlate || offers.anotherGame ||
                 offers.titleHints || offers.pauseMenu || offers.windowChoices ||
                 offers.quitFromMenus);
    EXPECT_FALSE(offers.addsPictures());
    EXPECT_EQ(platform::storage().folderFor(platform::Keeps::Scores), "");
}

// Through a game's start, a hit, the wait after it and the game's end, every pixel of the
// left-hand panel is the background picture's; after game over nothing comes up over the sky,
// and neither START nor fire begins another game.
TEST(ConsoleRun, KeepsThePanelAsThePictureAndOffersNothingAfterGameOver) {
    PlayedRun console(platform::extras());
    console.tap(SDLK_RETURN);
    ASSERT_NE(console.top<PlayScreen>(), nullptr);
    SDL_Surface* screen = getDisplay();
    SDL_Surface* background = surfaceOf(picture::kBackground);
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 100)
            player()->hit();
        console.frame();
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(getPixel(screen, x, y), getPixel(background, x, y))
                    << x << "," << y << " in frame " << frame;
    }

    addScore(1300);
    gameOver();
    ASSERT_TRUE(console.until([] { return isGameOverBannerGone(); }));
    console.frames(2);
    for (SDLKey key : {SDLK_RETURN, SDLK_SPACE, SDLK_RETURN}) {
        console.tap(key);
        EXPECT_NE(console.top<PlayScreen>(), nullptr) << "nothing over the sky";
        EXPECT_TRUE(isGameOver()) << "no other game";
    }
    EXPECT_EQ(getScore(), 1300u);
}

} // namespace
