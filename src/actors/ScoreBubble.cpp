/*
 * Shows a points picture that floats upwards and removes itself when its lifetime runs out.
 */
#include "actors/ScoreBubble.h"
#include "shell/Pictures.h"
#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kBitmaps[] = {picture::kScoreBubble100, picture::kScoreBubble500,
                            picture::kScoreBubble1000};
constexpr int kKindCount = 3;
constexpr int kVelocityY = -64; // a quarter pixel per frame upwards
} // namespace

ScoreBubble::ScoreBubble(int32_t rawX, int32_t rawY, int kind) {
    auto* render = new BitmapRenderEngine();
    setRenderEngine(render);
    // Another kind still gets its engine, movement and lifetime, but no picture is set here.
    if (kind >= 0 && kind < kKindCount)
        render->setBitmap(kBitmaps[kind]);
    setRawX(rawX);
    setRawY(rawY);
    lifetime = kLifetime;
    setMovementEngine(new BasicMovementEngine(0, kVelocityY, 0, 0));
}

bool ScoreBubble::update() {
    GameSprite::update();
    // Over 120 updates the bubble climbs 120 * 64 = 7680 raw units, or 30 pixels.
    if (lifetime > 0) {
        --lifetime;
        if (lifetime == 0)
            kill();
    }
    return true;
}
