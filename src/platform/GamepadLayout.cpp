#include "platform/GamepadLayout.h"

#include "shell/Buttons.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace platform {
namespace {
constexpr Sint16 kAxisDeadZone = 16384; // half way: a resting stick never flies the helicopter

// A direction as the pad's d-pad or stick holds it.
struct Directions {
    bool up = false, down = false, left = false, right = false;
};

bool isDirectionHeld(const Directions& held, int consoleButton) {
    switch (consoleButton) {
    case kButtonUp:
        return held.up;
    case kButtonLeft:
        return held.left;
    case kButtonDown:
        return held.down;
    case kButtonRight:
        return held.right;
    default:
        return false; // the console's diagonal buttons have no single key on a pad
    }
}

Directions stickDirections(SDL_Joystick* pad, int acrossAxis, int alongAxis) {
    Directions held;
    if (SDL_JoystickNumAxes(pad) <= alongAxis)
        return held;
    const Sint16 across = SDL_JoystickGetAxis(pad, acrossAxis);
    const Sint16 along = SDL_JoystickGetAxis(pad, alongAxis);
    held.up = along <= -kAxisDeadZone;
    held.down = along >= kAxisDeadZone;
    held.left = across <= -kAxisDeadZone;
    held.right = across >= kAxisDeadZone;
    return held;
}

bool isDown(SDL_Joystick* pad, int button) {
    return button < SDL_JoystickNumButtons(pad) && SDL_JoystickGetButton(pad, button);
}

// SDL 2's game controller order, which the SDL 1.2 layer keeps for the buttons and axes.
namespace controller {
constexpr int kA = 0, kB = 1, kBack = 4, kStart = 6, kLeftShoulder = 9, kRightShoulder = 10;
constexpr int kDpadUp = 11, kDpadDown = 12, kDpadLeft = 13, kDpadRight = 14;
constexpr int kLeftStickX = 0, kLeftStickY = 1;
} // namespace controller

// The d-pad or the left stick flies; south or east fires; Start and Back are START and
// SELECT; the shoulders set the volume.
bool isControllerHeld(SDL_Joystick* pad, int consoleButton) {
    using namespace controller;
    switch (consoleButton) {
    case kButtonFire:
        return isDown(pad, kA) || isDown(pad, kB);
    case kButtonStart:
        return isDown(pad, kStart);
    case kButtonSelect:
        return isDown(pad, kBack);
    case kButtonVolumeUp:
        return isDown(pad, kRightShoulder);
    case kButtonVolumeDown:
        return isDown(pad, kLeftShoulder);
    default:
        break;
    }
    Directions dpad;
    dpad.up = isDown(pad, kDpadUp);
    dpad.down = isDown(pad, kDpadDown);
    dpad.left = isDown(pad, kDpadLeft);
    dpad.right = isDown(pad, kDpadRight);
    return isDirectionHeld(dpad, consoleButton) ||
           isDirectionHeld(stickDirections(pad, kLeftStickX, kLeftStickY), consoleButton);
}

namespace generic {
constexpr int kFireButtons[] = {0, 1};
constexpr int kSelect = 6, kStart = 7;
} // namespace generic

bool isGenericHeld(SDL_Joystick* pad, int consoleButton) {
    using namespace generic;
    switch (consoleButton) {
    case kButtonFire:
        return isDown(pad, kFireButtons[0]) || isDown(pad, kFireButtons[1]);
    case kButtonStart:
        return isDown(pad, kStart);
    case kButtonSelect:
        return isDown(pad, kSelect);
    default:
        break;
    }
    if (SDL_JoystickNumHats(pad) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(pad, 0);
        Directions held;
        held.up = hat & SDL_HAT_UP;
        held.down = hat & SDL_HAT_DOWN;
        held.left = hat & SDL_HAT_LEFT;
        held.right = hat & SDL_HAT_RIGHT;
        return isDirectionHeld(held, consoleButton);
    }
    return isDirectionHeld(stickDirections(pad, 0, 1), consoleButton);
}

// Read the way SDL reads its own switches: anything but empty, "0" or "false" is on.
bool isSwitchedOn(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0 && strcasecmp(value, "false") != 0;
}

// Only the SDL 1.2 layer over SDL 2 (library version 1.2.50 and later) has this mode; the
// classic library ignores the variable and keeps the raw buttons.
bool sdlPresentsGameControllers() {
    constexpr Uint8 kFirstLayerOverSdl2 = 50;
    return SDL_Linked_Version()->patch >= kFirstLayerOverSdl2 &&
           isSwitchedOn("SDL12COMPAT_USE_GAME_CONTROLLERS");
}
} // namespace

PadLayout layoutOf(SDL_Joystick* pad) {
    if (sdlPresentsGameControllers())
        return PadLayout::StandardController;
    if (pad && SDL_JoystickNumButtons(pad) >= kButtonCount)
        return PadLayout::Console;
    return PadLayout::Generic;
}

bool isPadButtonHeld(SDL_Joystick* pad, int consoleButton) {
    if (!pad)
        return false;
    switch (layoutOf(pad)) {
    case PadLayout::Console:
        return isDown(pad, consoleButton);
    case PadLayout::StandardController:
        return isControllerHeld(pad, consoleButton);
    case PadLayout::Generic:
        return isGenericHeld(pad, consoleButton);
    }
    return false;
}

int padStartButton(SDL_Joystick* pad) {
    if (!pad)
        return kButtonStart;
    switch (layoutOf(pad)) {
    case PadLayout::StandardController:
        return controller::kStart;
    case PadLayout::Generic:
        return generic::kStart;
    case PadLayout::Console:
        break;
    }
    return kButtonStart;
}

} // namespace platform
