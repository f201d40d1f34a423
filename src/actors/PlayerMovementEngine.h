#pragma once
#include "sprites/movement/MovementEngine.h"
#include <cstdint>

// Flies the helicopter with the d-pad: a held direction accelerates, a released one coasts
// back to rest, the speed is capped and the helicopter never leaves the playfield.
class PlayerMovementEngine : public MovementEngine {
  public:
    // The bytes of getDirections(), in this order.
    enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3, kDirectionCount = 4 };

    PlayerMovementEngine();
    bool move() override;
    void readButtons();
    // What was held in the last move; the helicopter tilts its picture by it.
    const uint8_t* getDirections() const { return directions; }
    int32_t getMaxSpeed() const { return maxSpeed; }

  private:
    static constexpr int32_t kAcceleration = 32; // 1/8 pixel per frame per frame
    static constexpr int32_t kMaxSpeed = 384;    // 1.5 pixels per frame

    // Speeds up towards the held direction (the first one wins when both are held), or
    // coasts towards 0 when neither is.
    static int32_t steer(int32_t velocity, bool towardsMinus, bool towardsPlus,
                         int32_t acceleration);

    uint8_t directions[kDirectionCount] = {0, 0, 0, 0};
    int32_t maxSpeed = kMaxSpeed;
};
