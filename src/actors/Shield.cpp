#include "actors/Shield.h"
#include "actors/LoopingAnimation.h"

namespace {
constexpr std::initializer_list<int> kFrames = {38, 39, 40, 41}; // the four shield pictures
constexpr uint8_t kDelay = 8;                                    // each picture stays for 9 draws
} // namespace

Shield::Shield() {
    showLoopingAnimation(*this, kFrames, kDelay);
}
