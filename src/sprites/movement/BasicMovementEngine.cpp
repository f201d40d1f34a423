#include "sprites/movement/BasicMovementEngine.h"

#include "shell/Screen.h"
#include "sprites/GameSprite.h"
#include "sprites/Playfield.h"

BasicMovementEngine::BasicMovementEngine(int velocityX, int velocityY, int accelerationX,
                                         int accelerationY) {
    this->velocityX = velocityX;
    this->velocityY = velocityY;
    this->accelerationX = accelerationX;
    this->accelerationY = accelerationY;
}

// Velocity first, so an acceleration already moves the sprite in the frame it is applied.
bool BasicMovementEngine::move() {
    const int32_t x = owner->getRawX();
    const int32_t y = owner->getRawY();
    velocityX += accelerationX;
    velocityY += accelerationY;
    owner->setRawX(x + velocityX);
    owner->setRawY(y + velocityY);
    checkBounds();
    return true;
}

// Gone one pixel after the sprite has wholly left the screen vertically or the playfield
// sideways; lying just outside, it survives the frame.
void BasicMovementEngine::checkBounds() {
    const int px = owner->getX(), py = owner->getY();
    const int w = owner->getWidth(), h = owner->getHeight();
    if (py > kScreenHeight || py < -h || px > kPlayfieldEnd || px < kPlayfieldLeft - w)
        owner->kill();
}
