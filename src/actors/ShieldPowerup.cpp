#include "actors/ShieldPowerup.h"
#include "actors/Chopper.h"
#include "game/Game.h"
#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kBitmap = 62;
constexpr int kFallSpeed = 224; // 0.875 pixel per frame
} // namespace

ShieldPowerup::ShieldPowerup() {
    auto* render = new BitmapRenderEngine();
    setRenderEngine(render);
    render->setBitmap(kBitmap);
    setMovementEngine(new BasicMovementEngine(0, kFallSpeed, 0, 0));
}

bool ShieldPowerup::update() {
    GameSprite::update();
    // The helicopter's state does not matter: while it is away after a hit, the place
    // where it was struck still collects.
    if (collidesWith(*player())) {
        player()->restoreShield();
        kill();
    }
    return true;
}
