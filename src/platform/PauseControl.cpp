#include "platform/PauseControl.h"

#include "shell/Buttons.h"

namespace {
// P or Pause, unless the player chose another key; and Escape, which every game pauses with.
bool isPauseKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN)
        return false;
    Action action;
    return event.key.keysym.sym == SDLK_ESCAPE ||
           (keyBindings().actionOf(event.key.keysym.sym, action) && action == Action::Pause);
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
