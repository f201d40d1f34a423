#include "platform/PauseControl.h"

namespace {
bool isPauseKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN &&
           (event.key.keysym.sym == SDLK_p || event.key.keysym.sym == SDLK_PAUSE);
}
} // namespace

bool PauseControl::notice(const SDL_Event& event) {
    if (isPauseKey(event)) {
        pausedByPlayer = !pausedByPlayer;
        return true;
    }
    if (event.type != SDL_ACTIVEEVENT)
        return false;
    // The mouse leaving the window changes nothing: only the keyboard focus and being shown.
    if (event.active.state & SDL_APPINPUTFOCUS)
        hasFocus = event.active.gain;
    if (event.active.state & SDL_APPACTIVE)
        isVisible = event.active.gain;
    return true;
}
