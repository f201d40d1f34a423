#pragma once
#include "shell/KeyBindings.h"

#include <SDL.h>

// The console's buttons, by number, as joystick 0 delivers them on the handheld. On a
// desktop the keyboard and any gamepad stand in for them (see Buttons.cpp).

constexpr int kButtonUp = 0;
constexpr int kButtonUpLeft = 1;
constexpr int kButtonLeft = 2;
constexpr int kButtonDownLeft = 3;
constexpr int kButtonDown = 4;
constexpr int kButtonDownRight = 5;
constexpr int kButtonRight = 6;
constexpr int kButtonUpRight = 7;
constexpr int kButtonStart = 8;
constexpr int kButtonSelect = 9; // with START: quit
constexpr int kButtonFire = 13;
constexpr int kButtonVolumeUp = 16;
constexpr int kButtonVolumeDown = 17;
constexpr int kButtonCount = 18;

// Anything that can answer "is button n held": the real devices, or a script in tests
// and in the headless replay player.
class ButtonSource {
  public:
    virtual ~ButtonSource() = default;
    virtual bool isHeld(int button) const = 0;
};

// The console button an action stands for (kButtonFire, ...); -1 for Pause, which the
// keyboard adds.
int consoleButtonOf(Action action);

bool isButtonHeld(int button);
// The console button a key stands for, or -1: for the screens around the game, which also
// count a press and release too quick for a frame to see it held.
int buttonOfKey(SDLKey key);
// The keys the keyboard reads, the player's choice (the defaults until told otherwise).
const KeyBindings& keyBindings();
void setKeyBindings(const KeyBindings& bindings);
// Routes isButtonHeld to source; null goes back to the keyboard and joystick 0.
void setButtonSource(const ButtonSource* source);
const ButtonSource* buttonSource();
// The keyboard and joystick 0 themselves, whatever the source.
bool isHeldOnTheDevices(int button);
