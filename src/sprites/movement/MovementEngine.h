/*
 * Holds the motion state that subclasses advance in move(), which GameSprite calls before firing
 * and drawing.
 */
#pragma once
#include <cstdint>

class GameSprite;

// How a sprite moves. Every engine carries a velocity and an acceleration in raw units.
class MovementEngine {
  public:
    MovementEngine() = default;
    MovementEngine(const MovementEngine&) = delete;
    MovementEngine& operator=(const MovementEngine&) = delete;
    virtual ~MovementEngine() = default;

    // GameSprite ignores the result; an engine removes its sprite through kill() instead.
    virtual bool move() = 0;
    virtual int getVelocityX() { return velocityX; }
    virtual int getVelocityY() { return velocityY; }
    virtual int getAccelerationX() { return accelerationX; }
    virtual int getAccelerationY() { return accelerationY; }
    virtual void setVelocityX(int value) { velocityX = value; }
    virtual void setVelocityY(int value) { velocityY = value; }
    virtual void setAccelerationX(int value) { accelerationX = value; }
    virtual void setAccelerationY(int value) { accelerationY = value; }

    bool attach(GameSprite* sprite);
    GameSprite* getOwner() const { return owner; }

  protected:
    // Not owned. The sprite deletes the engine, and attach() must have set this before a move()
    // that reads the position.
    GameSprite* owner = nullptr;
    // Raw units per frame: 512 moves two pixels.
    int32_t velocityX = 0;
    int32_t velocityY = 0;
    int32_t accelerationX = 0;
    int32_t accelerationY = 0;
};
