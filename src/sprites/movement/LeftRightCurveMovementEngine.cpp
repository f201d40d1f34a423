#include "sprites/movement/LeftRightCurveMovementEngine.h"

#include "shell/Screen.h"
#include "sprites/FixedPoint.h"
#include "sprites/GameSprite.h"
#include "sprites/Playfield.h"
#include "sprites/TrigTable.h"

namespace {

constexpr int32_t kDescentSpeed = kRawPerPixel;   // one pixel per frame downwards
constexpr int32_t kCurveCentre = pixelToRaw(160); // middle of the playfield
constexpr int32_t kSwingScale = 64;               // a sine of 256 swings 64 pixels
constexpr int kAnglePerPixel = 2;                 // one full swing per 256 pixels down

} // namespace

LeftRightCurveMovementEngine::LeftRightCurveMovementEngine() {
    velocityY = kDescentSpeed;
}

// The column follows from the row alone, so the first move puts the sprite on the curve
// wherever it started. velocityX keeps this frame's sideways step for the tilt pictures.
bool LeftRightCurveMovementEngine::move() {
    const int32_t x = owner->getRawX();
    const int32_t y = owner->getRawY();
    const int32_t newY = y + velocityY;
    const int32_t row = rawToPixel(newY);
    const int16_t angle = static_cast<int16_t>(kAnglePerPixel * row);
    const int32_t newX = kCurveCentre + kSwingScale * sine(angle);
    velocityX = newX - x;

    const int column = rawToPixel(newX);
    if (row > kScreenHeight || row < -owner->getHeight() || column > kPlayfieldEnd ||
        column < kPlayfieldLeft - owner->getWidth())
        owner->kill();
    owner->setRawX(newX);
    owner->setRawY(newY);
    return true;
}
