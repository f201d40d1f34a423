#pragma once
#include "sprites/render/Animation.h"
#include "sprites/render/RenderEngine.h"

// Draws the current frame of its animation, then advances the animation by one tick.
class AnimationRenderEngine : public RenderEngine {
  public:
    AnimationRenderEngine();
    ~AnimationRenderEngine() override;

    bool draw() override;
    SDL_Surface* getSurface() override;
    int getWidth() override;
    int getHeight() override;
    Animation* getAnimation() const { return animation; }

  private:
    Animation* animation;
};
