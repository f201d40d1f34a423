// The game's window in a web page: the page's canvas, which always exists and always
// shows, named by the page's own title. Full screen is the page's, on the player's key.
#include "platform/Platform.h"

namespace platform {

// SDL has one video driver here, the page's canvas: nothing to choose before it starts.
void setUpVideoDefaults() {}

// A page is always on a display, and its title and icon are the page's own.
bool prepareWindow() {
    return true;
}

// Browsers let a page go full screen only on the player's key press or click, so it never
// starts that way.
void openWindow(SDL_Surface*) {}

void toggleFullscreen(SDL_Surface* screen) {
    SDL_WM_ToggleFullScreen(screen);
}

// The page's own button and keys switch full screen, and the page sizes the canvas to fit
// its layout: neither is a choice of the game's.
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

bool showsLivesAndShield() {
    return true;
}

// The page stays when the game ends: there is no menu to go back to.
void leaveToMenu() {}

} // namespace platform
