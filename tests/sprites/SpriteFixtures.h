#pragma once
// Small hand-made sprites and pictures for the framework tests: a picture is a display-format
// surface keyed on magenta, like the bank's, so blits and the collision test treat it alike.
#include "TestDisplay.h"

#include "sprites/GameSprite.h"
#include "sprites/render/RenderEngine.h"

#include <SDL.h>
#include <memory>

inline Uint32 magenta() {
    return rgb(255, 0, 255);
}

// Draws a hand-made picture through the engines' common drawing procedure. It may claim a
// box larger than its picture, as a sprite whose box outgrows its bitmap would.
class PictureRenderEngine : public RenderEngine {
  public:
    explicit PictureRenderEngine(SDL_Surface* picture, int claimedWidth = -1,
                                 int claimedHeight = -1)
        : picture(picture), claimedWidth(claimedWidth), claimedHeight(claimedHeight) {}
    bool draw() override { return drawSurface(picture); }
    SDL_Surface* getSurface() override { return picture; }
    int getWidth() override { return claimedWidth >= 0 ? claimedWidth : picture->w; }
    int getHeight() override { return claimedHeight >= 0 ? claimedHeight : picture->h; }

  private:
    SDL_Surface* picture;
    int claimedWidth;
    int claimedHeight;
};

// A sprite with a box of its own and no picture, like one whose render engine is missing.
class SizedSprite : public GameSprite {
  public:
    SizedSprite(int w, int h) {
        width = w;
        height = h;
    }
};
