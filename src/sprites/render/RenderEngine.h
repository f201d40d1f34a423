#pragma once
#include <SDL.h>

class GameSprite;

// How a sprite is drawn. Every engine cuts its drawing to the playfield columns unless
// clipping is switched off (the background, the title and the score digits).
class RenderEngine {
  public:
    RenderEngine() = default;
    RenderEngine(const RenderEngine&) = delete;
    RenderEngine& operator=(const RenderEngine&) = delete;
    virtual ~RenderEngine() = default;

    virtual bool draw() = 0;
    virtual SDL_Surface* getSurface() = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;

    bool attach(GameSprite* sprite);
    void setClipping(bool on) { clipToPlayfield = on; }
    GameSprite* getOwner() const { return owner; }

  protected:
    // The blit that every single-picture engine shares: at the owner's position, cut to
    // the playfield columns when clipping is on. False when there is no owner or surface.
    bool drawSurface(SDL_Surface* surface);

    GameSprite* owner = nullptr;
    bool clipToPlayfield = true;
};
