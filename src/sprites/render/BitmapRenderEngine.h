#pragma once
#include "sprites/render/RenderEngine.h"

class GameSprite;

// Shows one bank picture, which the owner may switch at any time.
class BitmapRenderEngine : public RenderEngine {
  public:
    bool draw() override;
    SDL_Surface* getSurface() override { return surface; }
    int getWidth() override;
    int getHeight() override;
    virtual void setBitmap(int index);

    // How every single-picture sprite starts: a new engine attached to sprite, showing
    // bitmap. Returns the engine, which the sprite owns.
    static BitmapRenderEngine* showOn(GameSprite& sprite, int bitmap);

  private:
    SDL_Surface* surface = nullptr;
};
