#pragma once
#include "actors/Enemy.h"
#include <cstdint>

// Swings left and right on a curve down the screen, banking with the swing and trailing
// smoke.
class Plane1 : public Enemy {
  public:
    Plane1();
    bool update() override;

  private:
    int32_t speed;
};
