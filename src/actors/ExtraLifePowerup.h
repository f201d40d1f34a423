#pragma once
#include "sprites/GameSprite.h"

// One more life, up to the most the player can hold.
// It drifts down from where a carrier went down; the helicopter's first touch uses it up.
class ExtraLifePowerup : public GameSprite {
  public:
    ExtraLifePowerup();
    bool update() override;
};
