/*
 * Turns the held buttons into movement, one step per move(): read the directions, steer each axis,
 * cap the speed, add it to the position and stop at the edges. Positions and velocities are in raw
 * units, 256 to the pixel, while the edges are in whole pixels. The two axes are handled apart, so
 * a diagonal may reach full speed in both.
 */
#include "actors/PlayerMovementEngine.h"
#include "shell/Buttons.h"
#include "sprites/FixedPoint.h"
#include "sprites/GameSprite.h"
#include "sprites/Playfield.h"
#include <algorithm>

namespace {
constexpr int32_t kScreenBottom = 240; // first row below the screen

// A diagonal of the d-pad counts for both of its directions.
constexpr int kGroupButtons[PlayerMovementEngine::kDirectionCount][3] = {
    {kButtonLeft, kButtonUpLeft, kButtonDownLeft},
    {kButtonRight, kButtonUpRight, kButtonDownRight},
    {kButtonUp, kButtonUpLeft, kButtonUpRight},
    {kButtonDown, kButtonDownLeft, kButtonDownRight},
};
} // namespace

PlayerMovementEngine::PlayerMovementEngine() {
    accelerationX = kAcceleration;
    accelerationY = kAcceleration;
}

void PlayerMovementEngine::readButtons() {
    for (int group = 0; group < kDirectionCount; ++group) {
        // Cleared first, so a direction released since the last move does not stay set.
        directions[group] = 0;
        for (int button : kGroupButtons[group])
            if (isButtonHeld(button))
                directions[group] = 1;
    }
}

int32_t PlayerMovementEngine::steer(int32_t velocity, bool towardsMinus, bool towardsPlus,
                                    int32_t acceleration) {
    if (towardsMinus)
        return velocity - acceleration;
    if (towardsPlus)
        return velocity + acceleration;
    // Every speed is a multiple of the acceleration, so coasting stops exactly at 0.
    if (velocity > 0)
        return velocity - acceleration;
    if (velocity < 0)
        return velocity + acceleration;
    return velocity;
}

bool PlayerMovementEngine::move() {
    int32_t x = owner->getRawX();
    int32_t y = owner->getRawY();
    readButtons();

    // From rest, full speed takes 384 / 32 = 12 moves, and coasting to a stop takes as many.
    velocityY = steer(velocityY, directions[kUp], directions[kDown], accelerationY);
    velocityX = steer(velocityX, directions[kLeft], directions[kRight], accelerationX);
    // The cap is itself a multiple of the acceleration (12 * 32), which steer() needs to coast
    // exactly to 0.
    velocityX = std::clamp(velocityX, -maxSpeed, maxSpeed);
    velocityY = std::clamp(velocityY, -maxSpeed, maxSpeed);

    // Pushing against an edge stops the helicopter there, so it does not drift back.
    x += velocityX;
    if (rawToPixel(x) < kPlayfieldLeft) {
        x = pixelToRaw(kPlayfieldLeft);
        velocityX = 0;
    } else if (rawToPixel(x) + owner->getWidth() > kPlayfieldEnd) {
        x = pixelToRaw(kPlayfieldEnd - owner->getWidth());
        velocityX = 0;
    }

    y += velocityY;
    // Tested in raw units, so even a fraction of a pixel above row 0 counts as outside.
    if (y < 0) {
        y = 0;
        velocityY = 0;
    } else if (rawToPixel(y) + owner->getHeight() > kScreenBottom) {
        // This also brings in a helicopter that starts below the screen: with a height of 30, the
        // first move puts its top at row 210.
        y = pixelToRaw(kScreenBottom - owner->getHeight());
        velocityY = 0;
    }

    owner->setRawX(x);
    owner->setRawY(y);
    return true;
}
