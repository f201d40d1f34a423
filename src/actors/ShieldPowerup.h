#pragma once
#include "actors/Powerup.h"

// The shield back to its full time (not added to what is left).
class ShieldPowerup : public Powerup {
  public:
    ShieldPowerup();

  protected:
    void giveTo(Chopper& helicopter) override;
};
