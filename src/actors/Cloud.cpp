#include "actors/Cloud.h"
#include "game/Random.h"
#include "shell/Pictures.h"
#include "sprites/movement/CloudMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
// Clouds use three of the six cloud pictures.
constexpr int kBitmaps[] = {picture::kCloud2, picture::kCloud4, picture::kCloud5};
constexpr int kBitmapChoices = 3;
} // namespace

Cloud::Cloud(int32_t speed) {
    BitmapRenderEngine::showOn(*this, kBitmaps[nextRandom() % kBitmapChoices]);
    this->speed = speed;
    // Top edge between 2h and h + 1 pixels above row 0.
    int r = nextRandom();
    int h = getHeight();
    setY(r % h - 2 * h);
    setMovementEngine(new CloudMovementEngine(0, speed, 0, 0));
}
