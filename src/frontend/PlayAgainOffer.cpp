/*
 * Polled buttons and noted presses merge into one held state, which asks for another game only
 * after a frame without it.
 */
#include "frontend/PlayAgainOffer.h"

#include "shell/Buttons.h"

bool PlayAgainOffer::anotherGameAsked(bool gameOverSettled) {
    open = gameOverSettled;
    if (!open) {
        startLetGo = pressSeen = false;
        return false;
    }
    const bool startHeld = isButtonHeld(kButtonStart) || isButtonHeld(kButtonFire) || pressSeen;
    // A noted press counts for one frame only.
    pressSeen = false;
    if (!startHeld) {
        startLetGo = true;
        return false;
    }
    if (!startLetGo)
        return false;
    withdraw(); // taken: the next game shows no sign
    return true;
}
