/*
 * Sets up the plane's picture, score and hit points, then on each update runs the common enemy
 * pass and chooses a level or banking picture from the sideways velocity that pass left behind.
 */
#include "actors/Plane1.h"
#include "game/DifficultyRules.h"
#include "shell/Pictures.h"
#include "sprites/movement/LeftRightCurveMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int32_t kSpeed = 256;
constexpr int32_t kScoreValue = 500;
constexpr int32_t kHitPoints = 4;
constexpr int32_t kLevelFlightLimit = 2; // a sideways step of up to this much flies level
} // namespace

Plane1::Plane1() {
    BitmapRenderEngine::showOn(*this, picture::kPlane1Level);
    speed = kSpeed;
    scoreValue = kScoreValue;
    hitPoints = rules().hitPointsFor(kHitPoints);
    setMovementEngine(new LeftRightCurveMovementEngine());
}

bool Plane1::update() {
    Enemy::update();
    int dx = getMovementEngine()->getVelocityX();
    int bitmap = picture::kPlane1Level;
    if (dx > kLevelFlightLimit)
        bitmap = picture::kPlane1BankRight;
    else if (dx < -kLevelFlightLimit)
        bitmap = picture::kPlane1BankLeft;
    // Enemy::update() has already drawn, so the new picture shows from the next draw. The cast
    // relies on the constructor having installed a BitmapRenderEngine.
    static_cast<BitmapRenderEngine*>(getRenderEngine())->setBitmap(bitmap);
    trailSmoke(speed);
    return true;
}
