#include "platform/WindowKeys.h"

namespace platform {

bool isFullscreenKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN)
        return false;
    const SDL_keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 ||
           ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

// SDL 1.2 numbers the modifier and lock keys in one run, from Num Lock to Compose.
bool isKeyOfTheWindowManager(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN)
        return false;
    const SDL_keysym& key = event.key.keysym;
    const bool modifierAlone = key.sym >= SDLK_NUMLOCK && key.sym <= SDLK_COMPOSE;
    return modifierAlone || (key.mod & (KMOD_ALT | KMOD_META));
}

} // namespace platform
