#pragma once
#include "sprites/SpriteBase.h"

class MovementEngine;
class CannonEngine;
class RenderEngine;

// A sprite with pluggable strategies: each frame it moves, fires and draws, in that order.
// It owns its engines; an engine belongs to one sprite for its whole life.
class GameSprite : public SpriteBase {
  public:
    GameSprite() = default;
    ~GameSprite() override;

    bool update() override;
    int getWidth() override;
    int getHeight() override;

    // Each returns false, changing nothing, when the engine already has an owner; the
    // caller then still owns it. A replaced engine is deleted.
    bool setMovementEngine(MovementEngine* engine);
    bool setCannonEngine(CannonEngine* engine);
    bool setRenderEngine(RenderEngine* engine);
    MovementEngine* getMovementEngine() const { return movementEngine; }
    CannonEngine* getCannonEngine() const { return cannonEngine; }
    RenderEngine* getRenderEngine() const { return renderEngine; }

    bool boxesOverlap(GameSprite& other);
    bool pixelsOverlap(GameSprite& other);
    bool collidesWith(GameSprite& other);

  private:
    MovementEngine* movementEngine = nullptr;
    CannonEngine* cannonEngine = nullptr;
    RenderEngine* renderEngine = nullptr;
};
