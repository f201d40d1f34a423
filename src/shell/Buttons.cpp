// The console's buttons on a desktop. Keyboard and joystick 0 combine, so a player can use
// either; a test or the replay player replaces both with a ButtonSource of its own.
//
// Keyboard, unless the player chose other keys: arrows are the d-pad (two arrows hold both
// directions, like a diagonal), Space, Left Ctrl or Z fire, Enter is START, + and - (main row
// or keypad) set the volume.
// Joystick 0 is read through the layout the platform chose for it: the handheld's own
// buttons by number, any other pad by what its buttons and sticks are.
#include "shell/Buttons.h"

#include "platform/Input.h"

#include <SDL.h>

namespace {
const ButtonSource* source = nullptr;
KeyBindings keys = KeyBindings::defaults();

bool isKeyboardHeld(int button) {
    const Uint8* state = SDL_GetKeyState(nullptr);
    for (int each = 0; each < kActions; ++each) {
        const Action action = static_cast<Action>(each);
        if (consoleButtonOf(action) == button)
            for (SDLKey key : keys.controlsOf(action))
                if (state[key])
                    return true;
    }
    return false;
}
} // namespace

int consoleButtonOf(Action action) {
    switch (action) {
    case Action::Up:
        return kButtonUp;
    case Action::Down:
        return kButtonDown;
    case Action::Left:
        return kButtonLeft;
    case Action::Right:
        return kButtonRight;
    case Action::Fire:
        return kButtonFire;
    case Action::Start:
        return kButtonStart;
    case Action::Select:
        return kButtonSelect;
    case Action::VolumeUp:
        return kButtonVolumeUp;
    case Action::VolumeDown:
        return kButtonVolumeDown;
    case Action::Pause:
        break;
    }
    return -1; // the keyboard's own
}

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
    Action action;
    return keys.actionOf(key, action) ? consoleButtonOf(action) : -1;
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
