#include "actors/Powerup.h"
#include "actors/Chopper.h"
#include "game/Game.h"
#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
constexpr int kFallSpeed = 224; // 0.875 pixel per frame
} // namespace

Powerup::Powerup(int bitmap) {
    BitmapRenderEngine::showOn(*this, bitmap);
    setMovementEngine(new BasicMovementEngine(0, kFallSpeed, 0, 0));
}

bool Powerup::update() {
    GameSprite::update();
    // The helicopter's state does not matter: while it is away after a hit, the place
    // where it was struck still collects.
    if (collidesWith(*player())) {
        giveTo(*player());
        kill();
    }
    return true;
}
