#pragma once
#include "sprites/cannon/CannonEngine.h"
#include <cstdint>

// The helicopter's machine gun: while the fire button is held, one bullet at once and
// then one every 8 frames.
class PlayerCannonEngine : public CannonEngine {
  public:
    bool fire() override;
    int32_t getCooldown() const { return cooldown; }

  private:
    static constexpr int32_t kInterval = 8;
    static constexpr int kGunChannel = 1; // each burst restarts the sound instead of piling up

    int32_t cooldown = 0;
    int32_t interval = kInterval;
};
