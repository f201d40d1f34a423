/*
 * Makes a bullet ready to fly, with its picture, a steady upward velocity and a size taken from
 * that picture.
 */
#include "actors/ChopperBulletBasic.h"
#include "shell/Pictures.h"
#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kVelocityY = -768; // 3 pixels per frame upwards
} // namespace

ChopperBulletBasic::ChopperBulletBasic() {
    BitmapRenderEngine::showOn(*this, picture::kPlayerBullet);
    setMovementEngine(new BasicMovementEngine(0, kVelocityY, 0, 0));
    takeSizeFromBitmap();
}
