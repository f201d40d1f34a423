/*
 * Answers every question about fire with yes and passes the others to the source that engage
 * found, or to the devices without one.
 */
#include "frontend/AutofireButtons.h"

bool AutofireButtons::isHeld(int button) const {
    if (button == kButtonFire)
        return true;
    return behind ? behind->isHeld(button) : isHeldOnTheDevices(button);
}

void AutofireButtons::engage() {
    if (engaged)
        return;
    behind = buttonSource();
    setButtonSource(this);
    engaged = true;
}

void AutofireButtons::release() {
    if (!engaged)
        return;
    setButtonSource(behind);
    engaged = false;
}
