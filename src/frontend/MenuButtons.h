#pragma once
// The buttons as the screens around the game read them, once a frame: a button counts when it
// is pressed anew, never while it is still held from before (the fire button held through the
// last moments of a game must not pick a letter). A direction held down repeats, as keyboards
// do, so a held d-pad runs through the alphabet.
#include "shell/Buttons.h"

#include <array>

class MenuButtons {
  public:
    // A key or button press seen as an event since the last frame: it counts even if it was
    // let go again before the frame looked, and each of two quick presses counts, one a frame.
    void notePress(int button);
    // Reads every button; once each frame, before asking.
    void update();
    // Pressed anew this frame, or repeating while held.
    bool pressed(int button) const;
    // Counts nothing until every button held now has been let go: after a screen has used a
    // press, so that the next one does not take it too.
    void waitForRelease();
    // A letter was typed this frame: the keys it came from must not also count as buttons
    // (Z is a letter, and a fire key too).
    void ignoreThisFrame();

  private:
    static constexpr int kRepeatDelay = 18; // frames before a held direction repeats
    static constexpr int kRepeatEvery = 4;
    std::array<int, kButtonCount> heldFor{}; // frames each console button has been held; -1: not counted
    std::array<int, kButtonCount> pressesSeen{};
    bool ignored = false;
};
