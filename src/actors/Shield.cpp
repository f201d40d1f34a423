#include "actors/Shield.h"
#include "sprites/render/AnimationRenderEngine.h"

namespace {
constexpr int kFrames[] = {38, 39, 40, 41};
constexpr uint8_t kDelay = 8; // each picture stays for 9 draws
} // namespace

Shield::Shield() {
    auto* render = new AnimationRenderEngine();
    setRenderEngine(render);
    Animation* animation = render->getAnimation();
    for (int bitmap : kFrames)
        animation->addFrame(bitmap, 0);
    animation->setDelay(kDelay);
    animation->start();
}
