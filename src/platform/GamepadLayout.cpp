#include "platform/GamepadLayout.h"

#include "platform/SdlLayer.h"
#include "shell/Buttons.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace platform {
namespace {
constexpr Sint16 kAxisDeadZone = 16384; // half way: a resting stick never flies the helicopter
constexpr int kNone = -1;

// Which of a pad's own buttons stand for the console's buttons that are not directions.
struct PadButtons {
    int fire[2];
    int start, select;
    int volumeUp, volumeDown;
};

// SDL 2's game controller order, which the SDL 1.2 layer keeps: A, B, X, Y, Back, Guide,
// Start, the sticks' buttons, the shoulders, the d-pad. South or east fires, Start and Back
// are START and SELECT, the right and left shoulders turn the volume up and down.
constexpr PadButtons kControllerButtons = {{0, 1}, 6, 4, 10, 9};
constexpr int kControllerDpadUp = 11, kControllerDpadDown = 12;
constexpr int kControllerDpadLeft = 13, kControllerDpadRight = 14;
// Any other pad: its first two buttons fire; Back and Start where raw Xbox-style pads have
// them.
constexpr PadButtons kGenericButtons = {{0, 1}, 7, 6, kNone, kNone};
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

bool isPadButtonDown(SDL_Joystick* pad, const PadButtons& buttons, int consoleButton) {
    switch (consoleButton) {
    case kButtonFire:
        return isDown(pad, buttons.fire[0]) || isDown(pad, buttons.fire[1]);
    case kButtonStart:
        return isDown(pad, buttons.start);
    case kButtonSelect:
        return isDown(pad, buttons.select);
    case kButtonVolumeUp:
        return isDown(pad, buttons.volumeUp);
    case kButtonVolumeDown:
        return isDown(pad, buttons.volumeDown);
    default:
        return false;
    }
}

// A game controller flies with its d-pad or its left stick.
bool isControllerHeld(SDL_Joystick* pad, int consoleButton) {
    return isPadButtonDown(pad, kControllerButtons, consoleButton) ||
           controllerDpad(pad).holds(consoleButton) || stickDirections(pad).holds(consoleButton);
}

// Any other pad flies with its hat, or its first stick when it has no hat.
bool isGenericHeld(SDL_Joystick* pad, int consoleButton) {
    const Directions held =
        SDL_JoystickNumHats(pad) > 0 ? hatDirections(pad) : stickDirections(pad);
    return isPadButtonDown(pad, kGenericButtons, consoleButton) || held.holds(consoleButton);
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

bool isHeldOn(SDL_Joystick* pad, PadLayout layout, int consoleButton) {
    if (!pad)
        return false;
    switch (layout) {
    case PadLayout::Console:
        return isDown(pad, consoleButton);
    case PadLayout::StandardController:
        return isControllerHeld(pad, consoleButton);
    case PadLayout::Generic:
        return isGenericHeld(pad, consoleButton);
    }
    return false;
}

int startButtonOf(PadLayout layout) {
    switch (layout) {
    case PadLayout::StandardController:
        return kControllerButtons.start;
    case PadLayout::Generic:
        return kGenericButtons.start;
    case PadLayout::Console:
        break;
    }
    return kButtonStart;
}

} // namespace platform
