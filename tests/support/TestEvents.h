/*
 * Builds SDL events by value for tests to push or pass on; nothing is queued here. Each starts
 * zeroed, so fields not set read as 0.
 */
#pragma once
// Events as SDL would queue them for a player's key presses, joystick buttons and quit.
#include <SDL.h>

inline SDL_Event keyDown(SDLKey key, SDLMod mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

inline SDL_Event keyUp(SDLKey key) {
    // Reuses the key-down event and changes only its type and state; the modifier stays KMOD_NONE.
    SDL_Event event = keyDown(key);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    return event;
}

inline SDL_Event joyButton(Uint8 type, Uint8 button, Uint8 joystick = 0) {
    SDL_Event event{};
    event.type = type;
    event.jbutton.which = joystick;
    event.jbutton.button = button;
    // The state follows the type: anything but SDL_JOYBUTTONDOWN counts as released.
    event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

inline SDL_Event quitRequest() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}
