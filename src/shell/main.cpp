// Rotorstorm: one run is one game - title, play, game over - then back to the menu. A quit
// request on the title skips the game and leaves the same way.
#include "game/Game.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "shell/Sound.h"
#include "shell/TitleScreen.h"

#include <SDL.h>

namespace {
constexpr int kStartupFailed = 1;
} // namespace

// The order matters: pictures are loaded before the mixer opens and freed before it closes,
// and SDL shuts down only after both, so no surface or sound outlives what it was made for.
int main(int, char**) {
    // Both report their one line on stderr; without a screen or every picture there is
    // nothing to play.
    if (!initScreen())
        return kStartupFailed;
    if (!loadBitmaps()) {
        freeBitmaps();
        SDL_Quit();
        return kStartupFailed;
    }
    loadSounds();
    if (runTitleScreen())
        runGame();
    freeBitmaps();
    freeSounds();
    exitToMenu();
    return 0;
}
