#pragma once
#include "sprites/cannon/CannonEngine.h"
#include <cstdint>

// One enemy bullet every 30 frames, each aimed 20 steps further round the circle than
// the last, so the shots wind out in a slow spiral.
class RadialCannonEngine : public CannonEngine {
  public:
    bool fire() override;
    int32_t getAngle() const { return angle; }
    int32_t getCooldown() const { return cooldown; }

  private:
    static constexpr int32_t kBulletSpeedFactor = 2; // 2 pixels per frame

    int32_t cooldown = 0;
    int32_t interval = 30;
    int32_t angle = 0;
    int32_t angleStep = 20;
};
