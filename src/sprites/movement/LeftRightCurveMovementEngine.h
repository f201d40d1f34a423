#pragma once
#include "sprites/movement/MovementEngine.h"

// Straight down at one pixel per frame while swinging on a sine curve around column 160:
// the horizontal position is a function of the vertical one.
class LeftRightCurveMovementEngine : public MovementEngine {
  public:
    LeftRightCurveMovementEngine();
    bool move() override;
};
