/*
 * Builds the full set of extras and derives from the flags whether extra pictures are needed.
 */
#include "platform/Extras.h"

namespace platform {

// A new flag stays false until set here too.
Extras Extras::everything() {
    Extras all;
    all.keepsFiles = all.options = all.livesPlate = all.anotherGame = true;
    all.titleHints = all.pauseMenu = all.windowChoices = all.quitFromMenus = true;
    all.levels = all.practice = all.replays = true;
    return all;
}

// Flags left out, such as replays, give false on their own.
bool Extras::addsPictures() const {
    return livesPlate || titleHints || options || pauseMenu || anotherGame;
}

} // namespace platform
