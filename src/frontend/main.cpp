// Rotorstorm: the title, then play - one game, or game after game where the platform offers
// another after game over - until the player quits; then the platform's way out (on the
// console, back to its menu). A quit request on the title skips the game. Where the platform
// keeps the player's files, the best games are kept in a table from run to run.
#include "frontend/HighScores.h"
#include "frontend/PlayScreens.h"
#include "frontend/PlayerSettings.h"
#include "frontend/TitleScreen.h"
#include "game/Game.h"
#include "platform/Platform.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "shell/Sound.h"

#include <SDL.h>

namespace {
constexpr int kStartupFailed = 1;
constexpr int kCannotGoOn = 1; // the pictures of the next game could not be loaded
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
    PlayerSettings settings(platform::folderFor(platform::Keeps::Settings));
    settings.load();
    HighScores scores(platform::folderFor(platform::Keeps::Scores));
    scores.load();
    bool playedThrough = true;
    if (runTitleScreen(scores.table(), settings)) {
        PlayScreens aroundPlay(scores, settings);
        playedThrough = runGame(aroundPlay);
    }
    freeBitmaps();
    freeSounds();
    exitToMenu();
    return playedThrough ? 0 : kCannotGoOn;
}
