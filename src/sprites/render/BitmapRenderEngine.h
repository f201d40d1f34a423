#pragma once
#include "sprites/render/RenderEngine.h"

// Shows one bank picture, which the owner may switch at any time.
class BitmapRenderEngine : public RenderEngine {
  public:
    bool draw() override;
    SDL_Surface* getSurface() override { return surface; }
    int getWidth() override;
    int getHeight() override;
    virtual void setBitmap(int index);

  private:
    SDL_Surface* surface = nullptr;
};
