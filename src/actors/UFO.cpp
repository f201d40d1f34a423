/*
 * Sets up a hovering enemy from a looping animation and a radial cannon, whose firing interval and
 * bullet speed come from the difficulty rules.
 */
#include "actors/UFO.h"
#include "actors/LoopingAnimation.h"
#include "game/DifficultyRules.h"
#include "shell/Pictures.h"
#include "sprites/cannon/RadialCannonEngine.h"

namespace {
constexpr std::initializer_list<int> kFrames = {
    picture::kUfoFrame1, picture::kUfoFrame2, picture::kUfoFrame3, picture::kUfoFrame4,
    picture::kUfoFrame5, picture::kUfoFrame6, picture::kUfoFrame7, picture::kUfoFrame8};
// Each picture stays for 2 draws, so the eight repeat every 16.
constexpr uint8_t kDelay = 1;
constexpr int32_t kScoreValue = 1000;
constexpr int32_t kHitPoints = 10;
} // namespace

UFO::UFO() {
    showLoopingAnimation(*this, kFrames, kDelay);
    // No movement engine: nothing but a shot takes it off the screen.
    setCannonEngine(new RadialCannonEngine(rules().ufoFireInterval, rules().enemyBulletVelocity));
    // Makes dropPowerup() choose at random between a shield and an extra life.
    carriesPowerup = true;
    scoreValue = kScoreValue;
    hitPoints = rules().hitPointsFor(kHitPoints);
}
