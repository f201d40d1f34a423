#include "actors/EnemyBulletBasic.h"
#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kBitmap = 25;
constexpr int kVelocityY = 512; // 2 pixels per frame downwards
} // namespace

EnemyBulletBasic::EnemyBulletBasic() {
    BitmapRenderEngine::showOn(*this, kBitmap);
    setMovementEngine(new BasicMovementEngine(0, kVelocityY, 0, 0));
    takeSizeFromBitmap();
}
