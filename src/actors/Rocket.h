#pragma once
#include "actors/Enemy.h"
#include <cstdint>

// Falls straight down with a flickering flame, trailing smoke. A rocket wave may give it
// its own fall speed through the movement engine; the smoke keeps the standard push.
class Rocket : public Enemy {
  public:
    Rocket();
    bool update() override;

  private:
    int32_t speed;
};
