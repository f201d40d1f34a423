#include "actors/Blades.h"
#include "actors/LoopingAnimation.h"

namespace {
constexpr std::initializer_list<int> kFrames = {12, 13, 14, 15}; // the four rotor pictures
constexpr uint8_t kDelay = 1;                                    // each picture stays for 2 draws
} // namespace

Blades::Blades() {
    showLoopingAnimation(*this, kFrames, kDelay);
}
