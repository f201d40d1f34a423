// The console's buttons on a desktop. Keyboard and joystick 0 combine, so a player can use
// either; a test or the replay player replaces both with a ButtonSource of its own.
//
// Keyboard: arrows are the d-pad (two arrows hold both directions, like a diagonal),
// Space, Left Ctrl or Z fire, Enter is START, + and - (main row or keypad) set the volume.
// Joystick 0 is read through the layout the platform chose for it: the handheld's own
// buttons by number, any other pad by what its buttons and sticks are.
#include "shell/Buttons.h"

#include "platform/Platform.h"

#include <SDL.h>
#include <initializer_list>

namespace {
const ButtonSource* source = nullptr;

bool anyKeyHeld(std::initializer_list<SDLKey> keys) {
    const Uint8* state = SDL_GetKeyState(nullptr);
    for (SDLKey key : keys)
        if (state[key])
            return true;
    return false;
}

bool isKeyboardHeld(int button) {
    switch (button) {
    case kButtonUp:
        return anyKeyHeld({SDLK_UP});
    case kButtonLeft:
        return anyKeyHeld({SDLK_LEFT});
    case kButtonDown:
        return anyKeyHeld({SDLK_DOWN});
    case kButtonRight:
        return anyKeyHeld({SDLK_RIGHT});
    case kButtonStart:
        return anyKeyHeld({SDLK_RETURN, SDLK_KP_ENTER});
    case kButtonFire:
        return anyKeyHeld({SDLK_SPACE, SDLK_LCTRL, SDLK_z});
    case kButtonVolumeUp: // '+' shares its key with '=' on most layouts
        return anyKeyHeld({SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS});
    case kButtonVolumeDown:
        return anyKeyHeld({SDLK_MINUS, SDLK_KP_MINUS});
    default:
        return false;
    }
}

} // namespace

bool isButtonHeld(int button) {
    if (source)
        return source->isHeld(button);
    return isKeyboardHeld(button) || platform::isPadButtonHeld(button);
}

void setButtonSource(const ButtonSource* newSource) {
    source = newSource;
}
