#include "frontend/MenuButtons.h"

#include "shell/Buttons.h"

namespace {
bool repeats(int button) {
    return button <= kButtonUpRight; // the d-pad
}
} // namespace

void MenuButtons::update() {
    ignored = false;
    for (int button = 0; button < static_cast<int>(heldFor.size()); ++button) {
        if (!isButtonHeld(button))
            heldFor[button] = 0;
        else if (heldFor[button] >= 0)
            ++heldFor[button];
    }
}

bool MenuButtons::pressed(int button) const {
    if (ignored || button < 0 || button >= static_cast<int>(heldFor.size()))
        return false;
    const int frames = heldFor[button];
    if (frames == 1)
        return true;
    return repeats(button) && frames > kRepeatDelay && (frames - kRepeatDelay) % kRepeatEvery == 1;
}

void MenuButtons::waitForRelease() {
    for (int button = 0; button < static_cast<int>(heldFor.size()); ++button)
        if (isButtonHeld(button))
            heldFor[button] = -1;
}

void MenuButtons::ignoreThisFrame() {
    ignored = true;
}
