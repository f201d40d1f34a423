/*
 * Sets up a plane whose one speed value drives both its fall and the push of its smoke. Each
 * update runs the common enemy pass first, so the puff appears at the plane's new position.
 */
#include "actors/Plane2.h"
#include "game/DifficultyRules.h"
#include "shell/Pictures.h"
#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int32_t kSpeed = 256;
constexpr int32_t kScoreValue = 500;
constexpr int32_t kHitPoints = 4;
} // namespace

Plane2::Plane2() {
    BitmapRenderEngine::showOn(*this, picture::kPlane2Level);
    speed = kSpeed;
    scoreValue = kScoreValue;
    hitPoints = rules().hitPointsFor(kHitPoints);
    setMovementEngine(new BasicMovementEngine(0, speed, 0, 0));
}

bool Plane2::update() {
    Enemy::update();
    trailSmoke(speed);
    return true;
}
