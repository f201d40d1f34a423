#pragma once

class GameSprite;

// How a sprite fires: called once per frame, after moving and before drawing.
class CannonEngine {
  public:
    CannonEngine() = default;
    CannonEngine(const CannonEngine&) = delete;
    CannonEngine& operator=(const CannonEngine&) = delete;
    virtual ~CannonEngine() = default;

    virtual bool fire() = 0;
    bool attach(GameSprite* sprite);
    GameSprite* getOwner() const { return owner; }

  protected:
    GameSprite* owner = nullptr;
};
