#include "actors/Rocket.h"
#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/render/AnimationRenderEngine.h"

namespace {
constexpr int kFrames[] = {6, 7, 8, 9, 10, 11};
constexpr uint8_t kDelay = 2;
constexpr int32_t kSpeed = 256;
constexpr int32_t kScoreValue = 100;
constexpr int32_t kHitPoints = 2;
} // namespace

Rocket::Rocket() {
    auto* render = new AnimationRenderEngine();
    setRenderEngine(render);
    Animation* animation = render->getAnimation();
    for (int bitmap : kFrames)
        animation->addFrame(bitmap, 0);
    animation->setDelay(kDelay);
    animation->start();
    speed = kSpeed;
    scoreValue = kScoreValue;
    hitPoints = kHitPoints;
    setMovementEngine(new BasicMovementEngine(0, speed, 0, 0));
}

bool Rocket::update() {
    Enemy::update();
    trailSmoke(speed);
    return true;
}
