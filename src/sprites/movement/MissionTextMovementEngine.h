#pragma once
#include "sprites/movement/MovementEngine.h"
#include <cstdint>

// A banner's flight: rises, slows to a halt above the middle of the screen, then speeds
// away through the top.
class MissionTextMovementEngine : public MovementEngine {
  public:
    bool move() override;

  private:
    static constexpr int32_t kStartSpeed = -768; // 3 pixels per frame upwards
    static constexpr int32_t kDeceleration = 8;

    int32_t verticalSpeed = kStartSpeed;
    int32_t verticalAcceleration = kDeceleration;
};
