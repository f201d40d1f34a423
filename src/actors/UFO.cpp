#include "actors/UFO.h"
#include "actors/LoopingAnimation.h"
#include "sprites/cannon/RadialCannonEngine.h"

namespace {
constexpr std::initializer_list<int> kFrames = {16, 17, 18, 19,
                                                20, 21, 22, 23}; // the lights going round
constexpr uint8_t kDelay = 1;
constexpr int32_t kScoreValue = 1000;
constexpr int32_t kHitPoints = 10;
} // namespace

UFO::UFO() {
    showLoopingAnimation(*this, kFrames, kDelay);
    // No movement engine: nothing but a shot takes it off the screen.
    setCannonEngine(new RadialCannonEngine());
    carriesPowerup = true;
    scoreValue = kScoreValue;
    hitPoints = kHitPoints;
}
