#include "shell/HeldButtons.h"

namespace {
uint32_t bitOf(int button) {
    return uint32_t{1} << button;
}
} // namespace

// Only the console's 18 buttons exist; anything else is never held.
bool HeldButtons::isHeld(int button) const {
    return button >= 0 && button < kButtonCount && (held & bitOf(button));
}

void HeldButtons::press(int button) {
    if (button >= 0 && button < kButtonCount)
        held |= bitOf(button);
}

void HeldButtons::release(int button) {
    if (button >= 0 && button < kButtonCount)
        held &= ~bitOf(button);
}
