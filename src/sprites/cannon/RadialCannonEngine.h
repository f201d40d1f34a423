#pragma once
#include "sprites/cannon/CannonEngine.h"
#include <cstdint>

// One enemy bullet every 30 frames, each aimed 20 steps further round the circle than
// the last, so the shots wind out in a slow spiral; the bullets fly at 2 pixels a frame.
// Its owner may set another interval and speed (the UFO takes its level's).
class RadialCannonEngine : public CannonEngine {
  public:
    static constexpr int32_t kInterval = 30;
    static constexpr int32_t kBulletVelocity = 512; // raw units a frame

    RadialCannonEngine() = default;
    RadialCannonEngine(int32_t interval, int32_t bulletVelocity)
        : interval(interval), bulletVelocity(bulletVelocity) {}

    bool fire() override;
    int32_t getAngle() const { return angle; }
    int32_t getCooldown() const { return cooldown; }

  private:
    int32_t cooldown = 0;
    int32_t interval = kInterval;
    int32_t bulletVelocity = kBulletVelocity;
    int32_t angle = 0;
    int32_t angleStep = 20;
};
