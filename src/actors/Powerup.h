#pragma once
#include "sprites/GameSprite.h"

class Chopper;

// What both power-ups share: they drift down from where a carrier went down, and the
// helicopter's first touch uses them up.
class Powerup : public GameSprite {
  public:
    bool update() override;

  protected:
    explicit Powerup(int bitmap);
    virtual void giveTo(Chopper& helicopter) = 0;
};
