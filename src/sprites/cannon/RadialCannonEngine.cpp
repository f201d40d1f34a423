#include "sprites/cannon/RadialCannonEngine.h"

#include "actors/BulletList.h"
#include "actors/EnemyBulletBasic.h"
#include "game/Game.h"
#include "shell/Sound.h"
#include "sprites/FixedPoint.h"
#include "sprites/TrigTable.h"
#include "sprites/movement/MovementEngine.h"

namespace {

constexpr int32_t kAngleMask = 511; // 512 steps to the turn

} // namespace

// The shot leaves in the call that brings the cooldown to 0, so a new cannon fires at once.
bool RadialCannonEngine::fire() {
    if (!owner) // nobody to fire from
        return true;
    if (cooldown != 0) {
        --cooldown;
        if (cooldown != 0)
            return true;
    }

    EnemyBulletBasic* bullet = new EnemyBulletBasic();
    // Halves by unsigned shift, centring the bullet on the owner.
    const uint32_t ownerHalfWidth = static_cast<uint32_t>(owner->getWidth()) >> 1;
    const uint32_t ownerHalfHeight = static_cast<uint32_t>(owner->getHeight()) >> 1;
    const uint32_t bulletHalfWidth = static_cast<uint32_t>(bullet->getWidth()) >> 1;
    const uint32_t bulletHalfHeight = static_cast<uint32_t>(bullet->getHeight()) >> 1;
    bullet->setX(owner->getX() + static_cast<int32_t>(ownerHalfWidth) -
                 static_cast<int32_t>(bulletHalfWidth));
    bullet->setY(owner->getY() + static_cast<int32_t>(ownerHalfHeight) -
                 static_cast<int32_t>(bulletHalfHeight));

    const int16_t aim = static_cast<int16_t>(angle);
    MovementEngine* flight = bullet->getMovementEngine();
    // The table's sine and cosine are 256 for a whole turn's unit: at 512 this is exactly
    // twice the table's value; other speeds round towards 0, the same on every machine.
    flight->setVelocityX(bulletVelocity * cosine(aim) / kRawPerPixel);
    flight->setVelocityY(bulletVelocity * sine(aim) / kRawPerPixel);
    enemyBullets()->add(bullet);

    angle = (angle + angleStep) & kAngleMask;
    cooldown = interval;
    playSound(kSoundLaser2);
    return true;
}
