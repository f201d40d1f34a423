#pragma once
#include "sprites/movement/MovementEngine.h"

// Velocity plus a constant acceleration; the owner is killed one pixel after it has left
// the screen vertically or the playfield sideways.
class BasicMovementEngine : public MovementEngine {
  public:
    BasicMovementEngine(int velocityX, int velocityY, int accelerationX, int accelerationY);
    bool move() override;
    virtual void checkBounds();
};
