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

// The keys that stand for each console button.
struct KeysOfAButton {
    int button;
    std::initializer_list<SDLKey> keys;
};
const KeysOfAButton kKeyboard[] = {
    {kButtonUp, {SDLK_UP}},
    {kButtonLeft, {SDLK_LEFT}},
    {kButtonDown, {SDLK_DOWN}},
    {kButtonRight, {SDLK_RIGHT}},
    {kButtonStart, {SDLK_RETURN, SDLK_KP_ENTER}},
    {kButtonFire, {SDLK_SPACE, SDLK_LCTRL, SDLK_z}},
    {kButtonVolumeUp, {SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS}}, // '+' shares its key with '='
    {kButtonVolumeDown, {SDLK_MINUS, SDLK_KP_MINUS}},
};

bool isKeyboardHeld(int button) {
    const Uint8* state = SDL_GetKeyState(nullptr);
    for (const KeysOfAButton& each : kKeyboard)
        if (each.button == button)
            for (SDLKey key : each.keys)
                if (state[key])
                    return true;
    return false;
}

} // namespace

bool isButtonHeld(int button) {
    if (source)
        return source->isHeld(button);
    return isKeyboardHeld(button) || platform::isPadButtonHeld(button);
}

int buttonOfKey(SDLKey key) {
    for (const KeysOfAButton& each : kKeyboard)
        for (SDLKey standsFor : each.keys)
            if (standsFor == key)
                return each.button;
    return -1;
}

void setButtonSource(const ButtonSource* newSource) {
    source = newSource;
}
