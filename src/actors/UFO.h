#pragma once
#include "actors/Enemy.h"

// Hovers where it was placed, winding a spiral of bullets out around itself, until it is
// shot down; it is the one enemy that leaves a power-up.
class UFO : public Enemy {
  public:
    UFO();
};
