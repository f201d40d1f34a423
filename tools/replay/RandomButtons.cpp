/*
 * Produces a button mask per frame by drawing a choice and a holding time, then repeating the
 * choice until the time runs out. Everything comes from one generator, so the order and number of
 * draws are part of the result: an added draw changes all that follows.
 */
#include "RandomButtons.h"

#include "shell/Buttons.h"

namespace {
constexpr int kLongestHold = 90;    // frames
constexpr unsigned kFireInFour = 3; // fire is held three times in four
constexpr unsigned kVolumeInFifty = 1;

uint32_t bit(int button) {
    return uint32_t{1} << button;
}
} // namespace

uint32_t RandomButtons::next() {
    if (framesLeft == 0) {
        held = choose();
        framesLeft = std::uniform_int_distribution<int>(1, kLongestHold)(generator);
    }
    // The drawing frame counts too: a hold of 3 serves this call and the next two.
    --framesLeft;
    return held;
}

uint32_t RandomButtons::choose() {
    uint32_t buttons = 0;
    // 0..7 a d-pad button, 8 none, 9 left and right together, 10 up and down together.
    switch (const int direction = std::uniform_int_distribution<int>(0, 10)(generator)) {
    case 8:
        break;
    case 9:
        buttons = bit(kButtonLeft) | bit(kButtonRight);
        break;
    case 10:
        buttons = bit(kButtonUp) | bit(kButtonDown);
        break;
    default:
        // Relies on the d-pad buttons being numbered 0 to 7.
        buttons = bit(direction);
    }
    if (std::uniform_int_distribution<unsigned>(0, 3)(generator) < kFireInFour)
        buttons |= bit(kButtonFire);
    if (std::uniform_int_distribution<unsigned>(0, 49)(generator) < kVolumeInFifty)
        buttons |= bit(std::uniform_int_distribution<int>(0, 1)(generator) ? kButtonVolumeUp
                                                                           : kButtonVolumeDown);
    return buttons;
}
