#pragma once
#include "actors/Enemy.h"
#include <cstdint>

// Flies straight down at one pixel per frame, trailing smoke.
class Plane2 : public Enemy {
  public:
    Plane2();
    bool update() override;

  private:
    int32_t speed;
};
