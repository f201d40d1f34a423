// The console's buttons on a desktop. Keyboard and joystick 0 combine, so a player can use
// either; a test or the replay player replaces both with a ButtonSource of its own.
//
// Keyboard, unless the player chose other keys: arrows are the d-pad (two arrows hold both
// directions, like a diagonal), Space, Left Ctrl or Z fire, Enter is START, + and - (main row
// or keypad) set the volume.
// Joystick 0 is read through the layout the platform chose for it: the handheld's own
// buttons by number, any other pad by what its buttons and sticks are.
#include "shell/Buttons.h"

#include "platform/Platform.h"

#include <SDL.h>

namespace {
const ButtonSource* source = nullptr;
KeyBindings keys = KeyBindings::defaults();

// The console buttons the keyboard stands for, with the action that holds their keys.
struct ButtonOfAction {
    KeyAction action;
    int button;
};
constexpr ButtonOfAction kButtonsOfActions[] = {
    {KeyAction::Up, kButtonUp},           {KeyAction::Down, kButtonDown},
    {KeyAction::Left, kButtonLeft},       {KeyAction::Right, kButtonRight},
    {KeyAction::Fire, kButtonFire},       {KeyAction::Start, kButtonStart},
    {KeyAction::VolumeUp, kButtonVolumeUp}, {KeyAction::VolumeDown, kButtonVolumeDown},
};

bool isKeyboardHeld(int button) {
    const Uint8* state = SDL_GetKeyState(nullptr);
    for (const ButtonOfAction& each : kButtonsOfActions)
        if (each.button == button)
            for (SDLKey key : keys.keysOf(each.action))
                if (state[key])
                    return true;
    return false;
}
} // namespace

bool isButtonHeld(int button) {
    if (source)
        return source->isHeld(button);
    return isHeldOnTheDevices(button);
}

bool isHeldOnTheDevices(int button) {
    return isKeyboardHeld(button) || platform::isPadButtonHeld(button);
}

const ButtonSource* buttonSource() {
    return source;
}

int buttonOfKey(SDLKey key) {
    KeyAction action;
    if (keys.actionOf(key, action))
        for (const ButtonOfAction& each : kButtonsOfActions)
            if (each.action == action)
                return each.button;
    return -1;
}

const KeyBindings& keyBindings() {
    return keys;
}

void setKeyBindings(const KeyBindings& bindings) {
    keys = bindings;
}

void setButtonSource(const ButtonSource* newSource) {
    source = newSource;
}
