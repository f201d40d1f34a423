#include "platform/GamepadLayout.h"

#include "platform/PadBindings.h"

#include "platform/SdlLayer.h"
#include "shell/Buttons.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace platform {
namespace {
constexpr Sint16 kAxisDeadZone = 16384; // half way: a resting stick never flies the helicopter
constexpr int kNone = -1;

// SDL 2's game controller order, which the SDL 1.2 layer keeps, ends with the d-pad.
constexpr int kControllerDpadUp = 11, kControllerDpadDown = 12;
constexpr int kControllerDpadLeft = 13, kControllerDpadRight = 14;
constexpr int kLeftStickX = 0, kLeftStickY = 1;

// The directions a pad's d-pad or stick holds.
struct Directions {
    bool up = false, down = false, left = false, right = false;

    bool holds(int consoleButton) const {
        switch (consoleButton) {
        case kButtonUp:
            return up;
        case kButtonLeft:
            return left;
        case kButtonDown:
            return down;
        case kButtonRight:
            return right;
        default:
            return false; // the console's diagonal buttons have no single key on a pad
        }
    }
};

bool isDown(SDL_Joystick* pad, int button) {
    return button != kNone && button < SDL_JoystickNumButtons(pad) &&
           SDL_JoystickGetButton(pad, button);
}

Directions stickDirections(SDL_Joystick* pad) {
    Directions held;
    if (SDL_JoystickNumAxes(pad) <= kLeftStickY)
        return held;
    const Sint16 across = SDL_JoystickGetAxis(pad, kLeftStickX);
    const Sint16 along = SDL_JoystickGetAxis(pad, kLeftStickY);
    held.up = along <= -kAxisDeadZone;
    held.down = along >= kAxisDeadZone;
    held.left = across <= -kAxisDeadZone;
    held.right = across >= kAxisDeadZone;
    return held;
}

Directions controllerDpad(SDL_Joystick* pad) {
    Directions held;
    held.up = isDown(pad, kControllerDpadUp);
    held.down = isDown(pad, kControllerDpadDown);
    held.left = isDown(pad, kControllerDpadLeft);
    held.right = isDown(pad, kControllerDpadRight);
    return held;
}

Directions hatDirections(SDL_Joystick* pad) {
    const Uint8 hat = SDL_JoystickGetHat(pad, 0);
    Directions held;
    held.up = hat & SDL_HAT_UP;
    held.down = hat & SDL_HAT_DOWN;
    held.left = hat & SDL_HAT_LEFT;
    held.right = hat & SDL_HAT_RIGHT;
    return held;
}

// The pad's own buttons that count for the console button, by the player's bindings.
bool isPadButtonDown(SDL_Joystick* pad, const PadBindings& bindings, int consoleButton) {
    for (Action each : kPadActions) {
        if (consoleButtonOf(each) != consoleButton)
            continue;
        for (int button = 0; button < SDL_JoystickNumButtons(pad); ++button)
            if (bindings.counts(each, button) && isDown(pad, button))
                return true;
    }
    return false;
}

// A game controller flies with its d-pad or its left stick.
bool isControllerHeld(SDL_Joystick* pad, const PadBindings& bindings, int consoleButton) {
    return isPadButtonDown(pad, bindings, consoleButton) ||
           controllerDpad(pad).holds(consoleButton) || stickDirections(pad).holds(consoleButton);
}

// Any other pad flies with its hat, or its first stick when it has no hat.
bool isGenericHeld(SDL_Joystick* pad, const PadBindings& bindings, int consoleButton) {
    const Directions held =
        SDL_JoystickNumHats(pad) > 0 ? hatDirections(pad) : stickDirections(pad);
    return isPadButtonDown(pad, bindings, consoleButton) || held.holds(consoleButton);
}

// The handheld's own buttons: the d-pad's eight by number, the rest by the bindings.
bool isConsoleHeld(SDL_Joystick* pad, const PadBindings& bindings, int consoleButton) {
    return consoleButton <= kButtonUpRight ? isDown(pad, consoleButton)
                                           : isPadButtonDown(pad, bindings, consoleButton);
}

// Read the way SDL reads its own switches: anything but empty, "0" or "false" is on.
bool isSwitchedOn(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0 && strcasecmp(value, "false") != 0;
}
} // namespace

// Only the SDL 1.2 layer over SDL 2 has the standard controller mode; the classic library
// ignores the variable and keeps the raw buttons. Without a pad, buttons keep the handheld's
// numbers, which is what joystick events from elsewhere carry.
PadLayout layoutFor(SDL_Joystick* pad) {
    if (!pad)
        return PadLayout::Console;
    if (isLayerOverSdl2() && isSwitchedOn("SDL12COMPAT_USE_GAME_CONTROLLERS"))
        return PadLayout::StandardController;
    if (SDL_JoystickNumButtons(pad) >= kButtonCount)
        return PadLayout::Console;
    return PadLayout::Generic;
}

bool isHeldOn(SDL_Joystick* pad, const PadBindings& bindings, int consoleButton) {
    if (!pad)
        return false;
    switch (bindings.layout()) {
    case PadLayout::Console:
        return isConsoleHeld(pad, bindings, consoleButton);
    case PadLayout::StandardController:
        return isControllerHeld(pad, bindings, consoleButton);
    case PadLayout::Generic:
        return isGenericHeld(pad, bindings, consoleButton);
    }
    return false;
}

int firstButtonDown(SDL_Joystick* pad, PadLayout layout) {
    if (!pad)
        return kNone;
    // A game controller's d-pad comes last, and flies: it is never chosen for a button.
    const int buttons = layout == PadLayout::StandardController
                            ? std::min(SDL_JoystickNumButtons(pad), kControllerDpadUp)
                            : SDL_JoystickNumButtons(pad);
    for (int button = 0; button < buttons; ++button) {
        if (layout == PadLayout::Console && button <= kButtonUpRight)
            continue; // the handheld's d-pad
        if (SDL_JoystickGetButton(pad, button))
            return button;
    }
    return kNone;
}

} // namespace platform
