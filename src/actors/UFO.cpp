#include "actors/UFO.h"
#include "sprites/cannon/RadialCannonEngine.h"
#include "sprites/render/AnimationRenderEngine.h"

namespace {
constexpr int kFrames[] = {16, 17, 18, 19, 20, 21, 22, 23};
constexpr uint8_t kDelay = 1;
constexpr int32_t kScoreValue = 1000;
constexpr int32_t kHitPoints = 10;
} // namespace

UFO::UFO() {
    auto* render = new AnimationRenderEngine();
    setRenderEngine(render);
    Animation* animation = render->getAnimation();
    for (int bitmap : kFrames)
        animation->addFrame(bitmap, 0);
    animation->setDelay(kDelay);
    animation->start();
    // No movement engine: nothing but a shot takes it off the screen.
    setCannonEngine(new RadialCannonEngine());
    carriesPowerup = true;
    scoreValue = kScoreValue;
    hitPoints = kHitPoints;
}
