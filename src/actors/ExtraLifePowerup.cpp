#include "actors/ExtraLifePowerup.h"
#include "actors/Chopper.h"
#include "game/Game.h"
#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kBitmap = 61;
constexpr int kFallSpeed = 224; // 0.875 pixel per frame
} // namespace

ExtraLifePowerup::ExtraLifePowerup() {
    auto* render = new BitmapRenderEngine();
    setRenderEngine(render);
    render->setBitmap(kBitmap);
    setMovementEngine(new BasicMovementEngine(0, kFallSpeed, 0, 0));
}

bool ExtraLifePowerup::update() {
    GameSprite::update();
    // The helicopter's state does not matter: while it is away after a hit, the place
    // where it was struck still collects.
    if (collidesWith(*player())) {
        player()->addLife();
        kill();
    }
    return true;
}
