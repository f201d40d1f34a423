#pragma once
#include "sprites/movement/BasicMovementEngine.h"

// Basic motion with a taller window, so a cloud can start above the screen and leave
// the bottom completely before it goes.
class CloudMovementEngine : public BasicMovementEngine {
  public:
    using BasicMovementEngine::BasicMovementEngine;
    void checkBounds() override;
};
