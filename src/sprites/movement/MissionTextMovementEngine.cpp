#include "sprites/movement/MissionTextMovementEngine.h"

#include "shell/Screen.h"
#include "sprites/FixedPoint.h"
#include "sprites/GameSprite.h"

// Rising and slowing down; the first time the speed turns downwards the acceleration flips,
// and from then on the banner speeds away upwards. The speed never turns positive again.
bool MissionTextMovementEngine::move() {
    const int32_t y = owner->getRawY();
    const int32_t speed = verticalSpeed + verticalAcceleration;
    const int32_t newY = y + speed;
    if (speed > 0)
        verticalAcceleration = -verticalAcceleration;
    verticalSpeed = speed;

    const int32_t row = rawToPixel(newY);
    if (row > kScreenHeight || row < -owner->getHeight())
        owner->kill();
    owner->setRawY(newY);
    return true;
}
