/*
 * Makes an enemy bullet with its picture, a default downward velocity and a size taken from that
 * picture.
 */
#include "actors/EnemyBulletBasic.h"
#include "shell/Pictures.h"
#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kVelocityY = 512; // 2 pixels per frame downwards
} // namespace

EnemyBulletBasic::EnemyBulletBasic() {
    BitmapRenderEngine::showOn(*this, picture::kEnemyBullet);
    setMovementEngine(new BasicMovementEngine(0, kVelocityY, 0, 0));
    takeSizeFromBitmap();
}
