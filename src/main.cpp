// Rotorstorm. What the platform offers around the game is read here, once, and the run is
// built from it (screens/Run.h): the title and the game for everyone; where the platform
// offers them, the player's files, the options, the pause's menu, the table, the initials and
// another game. Then the platform's way out: on the console, back to its menu. The order
// matters: pictures are loaded before the mixer opens and freed before it closes, and SDL shuts
// down only after both.
#include "platform/Extras.h"
#include "screens/Run.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "shell/Sound.h"

#include <SDL.h>

namespace {
constexpr int kStartupFailed = 1;
constexpr int kCannotGoOn = 1; // the pictures of the next game could not be loaded
} // namespace

int main(int, char**) {
    const platform::Extras& offers = platform::extras();
    // Both report their one line on stderr; without a screen or every picture there is nothing
    // to play.
    if (!initScreen())
        return kStartupFailed;
    if (!loadBitmaps() || (offers.addsPictures() && !loadExtraPictures())) {
        freeBitmaps();
        SDL_Quit();
        return kStartupFailed;
    }
    loadSounds();
    bool playedThrough;
    {
        Run run(offers);
        playedThrough = run.play();
    }
    freeBitmaps();
    freeSounds();
    exitToMenu();
    return playedThrough ? 0 : kCannotGoOn;
}
