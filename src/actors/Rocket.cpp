/*
 * Sets up a rocket with a looping flame, a straight fall and hit points adjusted by the difficulty
 * rules. Each update runs the common enemy pass, then leaves a puff of smoke at the new position.
 */
#include "actors/Rocket.h"
#include "actors/LoopingAnimation.h"
#include "game/DifficultyRules.h"
#include "shell/Pictures.h"
#include "sprites/movement/BasicMovementEngine.h"

namespace {
constexpr std::initializer_list<int> kFrames = {picture::kRocketFrame1, picture::kRocketFrame2,
                                                picture::kRocketFrame3, picture::kRocketFrame4,
                                                picture::kRocketFrame5, picture::kRocketFrame6};
// Each picture stays for 3 draws, so the six repeat every 18.
constexpr uint8_t kDelay = 2;
constexpr int32_t kSpeed = 256;
constexpr int32_t kScoreValue = 100;
constexpr int32_t kHitPoints = 2;
} // namespace

Rocket::Rocket() {
    showLoopingAnimation(*this, kFrames, kDelay);
    speed = kSpeed;
    scoreValue = kScoreValue;
    hitPoints = rules().hitPointsFor(kHitPoints);
    setMovementEngine(new BasicMovementEngine(0, speed, 0, 0));
}

bool Rocket::update() {
    Enemy::update();
    trailSmoke(speed);
    return true;
}
