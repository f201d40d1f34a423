/*
 * Sets the rotor up as a loop over four pictures; Chopper::update advances it and keeps it over
 * the helicopter.
 */
#include "actors/Blades.h"
#include "actors/LoopingAnimation.h"
#include "shell/Pictures.h"

namespace {
constexpr std::initializer_list<int> kFrames = {picture::kRotorFrame1, picture::kRotorFrame2,
                                                picture::kRotorFrame3, picture::kRotorFrame4};
constexpr uint8_t kDelay = 1; // each picture stays for 2 draws
} // namespace

Blades::Blades() {
    showLoopingAnimation(*this, kFrames, kDelay);
}
