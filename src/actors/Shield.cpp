/*
 * Gives the sprite a loop of four pictures that repeats every 36 draws, and no movement of its
 * own.
 */
#include "actors/Shield.h"
#include "actors/LoopingAnimation.h"
#include "shell/Pictures.h"

namespace {
constexpr std::initializer_list<int> kFrames = {picture::kShieldFrame1, picture::kShieldFrame2,
                                                picture::kShieldFrame3, picture::kShieldFrame4};
constexpr uint8_t kDelay = 8; // each picture stays for 9 draws
} // namespace

Shield::Shield() {
    showLoopingAnimation(*this, kFrames, kDelay);
}
