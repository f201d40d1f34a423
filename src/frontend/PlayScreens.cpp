/*
 * Passes the turns of a game on to the screens after it, and engages autofire only while a game is
 * played and the player's setting allows it.
 */
#include "frontend/PlayScreens.h"

#include "frontend/PauseMenu.h"

void PlayScreens::gameStarts() {
    afterGameOver.gameStarts();
    playing = true;
    autofireWhilePlaying(true);
}

bool PlayScreens::anotherGameAsked(bool gameOverSettled) {
    settings.keepVolume();
    if (gameOverSettled) {
        playing = false;
        autofireWhilePlaying(false);
    }
    return afterGameOver.anotherGameAsked(gameOverSettled);
}

void PlayScreens::gameEnds() {
    playing = false;
    autofireWhilePlaying(false);
    afterGameOver.gameEnds();
}

bool PlayScreens::playOnAfterPause() {
    autofireWhilePlaying(false);
    const bool playOn = PauseMenu(settings).run() == PauseMenu::End::Resume;
    // The setting is read afresh here, so a change made during the pause takes effect at once.
    autofireWhilePlaying(playing);
    return playOn;
}

void PlayScreens::autofireWhilePlaying(bool on) {
    if (on && settings.current().autofire)
        autofire.engage();
    else
        autofire.release();
}
