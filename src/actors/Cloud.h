#pragma once
#include "sprites/GameSprite.h"
#include <cstdint>

// Scenery drifting down under everything else. A new cloud starts wholly above the
// screen; the cloud list places it across the playfield.
class Cloud : public GameSprite {
  public:
    explicit Cloud(int32_t speed);
    int32_t getSpeed() const { return speed; }

  private:
    int32_t speed = 0;
};
