#pragma once
// Keys that belong to the window and the desktop rather than to the game.
#include <SDL.h>

namespace platform {

// F11, or Alt+Enter as on most desktop games: full screen and back.
bool isFullscreenKey(const SDL_Event& event);
// A modifier or lock key pressed alone (Shift, Ctrl, Alt, Super/Meta, Caps Lock...), or any
// key pressed with Alt or Meta held, which the desktop keeps for itself (Alt+Tab, Alt+F4).
bool isKeyOfTheWindowManager(const SDL_Event& event);

} // namespace platform
