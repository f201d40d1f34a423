// The console's buttons on a desktop. Keyboard and joystick 0 combine, so a player can use
// either; a test or the replay player replaces both with a ButtonSource of its own.
//
// Keyboard: arrows are the d-pad (two arrows hold both directions, like a diagonal),
// Space, Left Ctrl or Z fire, Enter is START, + and - (main row or keypad) set the volume.
// Joystick 0 with the console's 18 or more buttons is read by number as it is. A smaller
// gamepad gives its first hat (or, without one, its first two axes) as the d-pad, its
// first two buttons as fire and button 7 as START, where pads with the common Xbox-style
// layout report their Start button.
#include "shell/Buttons.h"

#include "shell/Screen.h"

#include <SDL.h>
#include <initializer_list>

namespace {
const ButtonSource* source = nullptr;

constexpr int kPadStartButton = 7;
constexpr int kPadFireButtons[] = {0, 1};
constexpr Sint16 kAxisDeadZone = 16384; // half way: a resting stick never flies the helicopter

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

// The d-pad direction a hat position or the two stick axes hold, as console buttons.
bool isPadDirectionHeld(SDL_Joystick* pad, int button) {
    bool up, down, left, right;
    if (SDL_JoystickNumHats(pad) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(pad, 0);
        up = hat & SDL_HAT_UP;
        down = hat & SDL_HAT_DOWN;
        left = hat & SDL_HAT_LEFT;
        right = hat & SDL_HAT_RIGHT;
    } else if (SDL_JoystickNumAxes(pad) >= 2) {
        const Sint16 across = SDL_JoystickGetAxis(pad, 0);
        const Sint16 along = SDL_JoystickGetAxis(pad, 1);
        up = along <= -kAxisDeadZone;
        down = along >= kAxisDeadZone;
        left = across <= -kAxisDeadZone;
        right = across >= kAxisDeadZone;
    } else {
        return false;
    }
    switch (button) {
    case kButtonUp:
        return up;
    case kButtonLeft:
        return left;
    case kButtonDown:
        return down;
    case kButtonRight:
        return right;
    default:
        return false;
    }
}

bool isPadButtonDown(SDL_Joystick* pad, int index) {
    return index < SDL_JoystickNumButtons(pad) && SDL_JoystickGetButton(pad, index);
}

bool isJoystickHeld(int button) {
    SDL_Joystick* joystick = getJoystick();
    if (!joystick)
        return false;
    if (SDL_JoystickNumButtons(joystick) >= kButtonCount)
        return SDL_JoystickGetButton(joystick, button);
    if (button == kButtonFire)
        return isPadButtonDown(joystick, kPadFireButtons[0]) ||
               isPadButtonDown(joystick, kPadFireButtons[1]);
    if (button == kButtonStart)
        return isPadButtonDown(joystick, kPadStartButton);
    return isPadDirectionHeld(joystick, button);
}
} // namespace

bool isButtonHeld(int button) {
    if (source)
        return source->isHeld(button);
    return isKeyboardHeld(button) || isJoystickHeld(button);
}

void setButtonSource(const ButtonSource* newSource) {
    source = newSource;
}
