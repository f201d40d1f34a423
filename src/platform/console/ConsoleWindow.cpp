// The handheld console the game was made for: its SDL draws straight onto the 320 x 240
// screen, with no window to name, size or switch to full screen.
#include "platform/Platform.h"

namespace platform {

void setUpVideoDefaults() {}

bool prepareWindow() {
    return true;
}

void openWindow(SDL_Surface*) {}

void toggleFullscreen(SDL_Surface*) {}

bool offersFullscreen() {
    return false;
}

bool isFullscreen() {
    return false;
}

void setFullscreen(bool) {}

int largestWindowScale() {
    return 0;
}

void setWindowScale(int) {}

int windowScale() {
    return 0;
}

// The console's panel stays the picture it always was: no lives, no shield.
bool showsLivesAndShield() {
    return false;
}

// The console runs nothing else while the game loads.
void loadingStep() {}

} // namespace platform
