/*
 * Turns held buttons and noted presses into one answer a frame: update counts each button's
 * frames, and pressed reads the counts. waitForRelease sets held buttons to -1, which a release or
 * a newly noted press clears.
 */
#include "frontend/MenuButtons.h"

#include "shell/Buttons.h"

namespace {
bool repeats(int button) {
    return button <= kButtonUpRight; // the d-pad
}
} // namespace

void MenuButtons::notePress(int button) {
    if (button >= 0 && button < kButtonCount)
        ++pressesSeen[button];
}

void MenuButtons::update() {
    ignored = false;
    for (int button = 0; button < kButtonCount; ++button) {
        if (pressesSeen[button] > 0) {
            heldFor[button] = 1; // pressed anew, whether or not it is still down
            --pressesSeen[button]; // a second press within one frame counts in the next
        } else if (!isButtonHeld(button)) {
            heldFor[button] = 0;
        } else if (heldFor[button] >= 0) {
            ++heldFor[button];
        }
    }
}

bool MenuButtons::pressed(int button) const {
    if (ignored || button < 0 || button >= kButtonCount)
        return false;
    const int frames = heldFor[button];
    if (frames == 1)
        return true;
    // With a delay of 18 and a step of 4, a held direction counts at frames 1, 19, 23, 27.
    return repeats(button) && frames > kRepeatDelay && (frames - kRepeatDelay) % kRepeatEvery == 1;
}

void MenuButtons::waitForRelease() {
    for (int button = 0; button < kButtonCount; ++button) {
        if (isButtonHeld(button))
            heldFor[button] = -1;
        // A press noted earlier would otherwise count at the next update.
        pressesSeen[button] = 0;
    }
}

void MenuButtons::ignoreThisFrame() {
    ignored = true;
}
