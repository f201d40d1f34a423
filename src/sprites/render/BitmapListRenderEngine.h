#pragma once
#include "sprites/render/RenderEngine.h"
#include <cstdint>
#include <vector>

// Holds several bank pictures and shows the selected one, always unclipped.
class BitmapListRenderEngine : public RenderEngine {
  public:
    bool draw() override;
    SDL_Surface* getSurface() override;
    int getWidth() override;
    int getHeight() override;
    virtual void addBitmap(int index);
    void selectBitmap(uint32_t index);

  private:
    std::vector<SDL_Surface*> surfaces;
    uint32_t selected = 0;
};
