/*
 * Plays an animation as a sprite's picture: a draw blits the current frame at the owner's
 * position, and the size methods read that same frame, so width and height may change as it plays.
 */
#include "sprites/render/AnimationRenderEngine.h"

namespace {

constexpr uint8_t kDefaultDelay = 1;

} // namespace

AnimationRenderEngine::AnimationRenderEngine()
    : animation(new Animation(kDefaultDelay, Animation::PlayLoop, 0)) {}

AnimationRenderEngine::~AnimationRenderEngine() {
    delete animation;
}

// The animation advances only after a successful blit, so it plays only while it is seen.
bool AnimationRenderEngine::draw() {
    if (animation->frameCount() == 0)
        return false;
    if (!drawSurface(animation->currentSurface()))
        return false;
    animation->tick();
    return true;
}

SDL_Surface* AnimationRenderEngine::getSurface() {
    return animation->currentSurface();
}

int AnimationRenderEngine::getWidth() {
    SDL_Surface* surface = animation->currentSurface();
    // A frame without a surface counts as zero wide, so callers need no null check.
    return surface ? surface->w : 0;
}

int AnimationRenderEngine::getHeight() {
    SDL_Surface* surface = animation->currentSurface();
    return surface ? surface->h : 0;
}
