#include "actors/ChopperBulletBasic.h"
#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kBitmap = 24;
constexpr int kVelocityY = -768; // 3 pixels per frame upwards
} // namespace

ChopperBulletBasic::ChopperBulletBasic() {
    BitmapRenderEngine::showOn(*this, kBitmap);
    setMovementEngine(new BasicMovementEngine(0, kVelocityY, 0, 0));
    takeSizeFromBitmap();
}
