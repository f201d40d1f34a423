#pragma once
#include "sprites/GameSprite.h"

// The shield back to its full time.
// It drifts down from where a carrier went down; the helicopter's first touch uses it up.
class ShieldPowerup : public GameSprite {
  public:
    ShieldPowerup();
    bool update() override;
};
