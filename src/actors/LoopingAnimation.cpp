/*
 * Hands a new animation engine to the sprite, then fills in its frames and delay through the kept
 * pointer before starting it.
 */
#include "actors/LoopingAnimation.h"
#include "sprites/GameSprite.h"
#include "sprites/render/AnimationRenderEngine.h"

void showLoopingAnimation(GameSprite& sprite, std::initializer_list<int> bitmaps, uint8_t delay) {
    auto* render = new AnimationRenderEngine();
    sprite.setRenderEngine(render);
    Animation* animation = render->getAnimation();
    for (int bitmap : bitmaps)
        animation->addFrame(bitmap, 0);
    animation->setDelay(delay);
    animation->start();
}
