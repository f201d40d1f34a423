#include "actors/Plane1.h"
#include "sprites/movement/LeftRightCurveMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kBitmapLevel = 26;
constexpr int kBitmapBankLeft = 27;
constexpr int kBitmapBankRight = 28;
constexpr int32_t kSpeed = 256;
constexpr int32_t kScoreValue = 500;
constexpr int32_t kHitPoints = 4;
constexpr int32_t kLevelFlightLimit = 2; // a sideways step of up to this much flies level
} // namespace

Plane1::Plane1() {
    BitmapRenderEngine::showOn(*this, kBitmapLevel);
    speed = kSpeed;
    scoreValue = kScoreValue;
    hitPoints = kHitPoints;
    setMovementEngine(new LeftRightCurveMovementEngine());
}

bool Plane1::update() {
    Enemy::update();
    int dx = getMovementEngine()->getVelocityX();
    int bitmap = kBitmapLevel;
    if (dx > kLevelFlightLimit)
        bitmap = kBitmapBankRight;
    else if (dx < -kLevelFlightLimit)
        bitmap = kBitmapBankLeft;
    static_cast<BitmapRenderEngine*>(getRenderEngine())->setBitmap(bitmap);
    trailSmoke(speed);
    return true;
}
