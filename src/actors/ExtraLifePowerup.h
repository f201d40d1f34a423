#pragma once
#include "actors/Powerup.h"

// One more life, up to the most the player can hold.
class ExtraLifePowerup : public Powerup {
  public:
    ExtraLifePowerup();

  protected:
    void giveTo(Chopper& helicopter) override;
};
