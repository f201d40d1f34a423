#include "actors/Blades.h"
#include "sprites/render/AnimationRenderEngine.h"

namespace {
constexpr int kFrames[] = {12, 13, 14, 15};
constexpr uint8_t kDelay = 1; // each picture stays for 2 draws
} // namespace

Blades::Blades() {
    auto* render = new AnimationRenderEngine();
    setRenderEngine(render);
    Animation* animation = render->getAnimation();
    for (int bitmap : kFrames)
        animation->addFrame(bitmap, 0);
    animation->setDelay(kDelay);
    animation->start();
}
