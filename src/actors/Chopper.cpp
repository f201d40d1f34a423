/*
 * Runs the player's helicopter. Each update either counts down its absence after a hit, or moves
 * it, brings rotor and shield along, picks the tilt and tests for damage. The two timers decide
 * which: respawnCountdown suspends play, and shieldTimer, refilled on return, holds off the damage
 * tests.
 */
#include "actors/Chopper.h"
#include "actors/Blades.h"
#include "actors/BulletList.h"
#include "actors/EnemyList.h"
#include "actors/PlayerCannonEngine.h"
#include "actors/PlayerMovementEngine.h"
#include "actors/Shield.h"
#include "game/DifficultyRules.h"
#include "game/Game.h"
#include "game/ParticleList.h"
#include "shell/Pictures.h"
#include "shell/Sound.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
// The middle of the playfield, which starts at 64 and is 192 wide: 64 + 96.
constexpr int32_t kStartCentreX = 160;
constexpr int32_t kStartY = 240;
} // namespace

Chopper::Chopper() {
    BitmapRenderEngine::showOn(*this, picture::kChopperCentre);
    setMovementEngine(new PlayerMovementEngine());
    setCannonEngine(new PlayerCannonEngine());
    blades = new Blades();
    overlayOffsetX = kOverlayOffsetX;
    overlayOffsetY = kOverlayOffsetY;
    shield = new Shield();
    shieldTimer = rules().shieldFrames;
    shieldDuration = rules().shieldFrames;
    lives = rules().startLives;
    respawnDelay = kRespawnDelay;
    respawnCountdown = 0;
    maxLives = rules().mostLives;
    placeAtStart();
}

Chopper::~Chopper() {
    delete blades;
    delete shield;
}

void Chopper::placeAtStart() {
    setX(kStartCentreX - getWidth() / 2);
    setY(kStartY);
}

// The cast relies on the constructor having installed a PlayerMovementEngine; an engine of another
// type would break it.
PlayerMovementEngine* Chopper::flight() const {
    return static_cast<PlayerMovementEngine*>(getMovementEngine());
}

void Chopper::placeCompanions() {
    for (GameSprite* companion :
         {static_cast<GameSprite*>(blades), static_cast<GameSprite*>(shield)}) {
        companion->setRawX(getRawX() - overlayOffsetX);
        companion->setRawY(getRawY() - overlayOffsetY);
    }
}

// The picture chosen here is drawn in the next frame.
void Chopper::tiltFor(const uint8_t* directions) {
    // With several directions held the first match wins: left, right, up, then down.
    int bitmap = picture::kChopperCentre;
    if (directions[PlayerMovementEngine::kLeft])
        bitmap = picture::kChopperTiltLeft;
    else if (directions[PlayerMovementEngine::kRight])
        bitmap = picture::kChopperTiltRight;
    else if (directions[PlayerMovementEngine::kUp])
        bitmap = picture::kChopperTiltForward;
    else if (directions[PlayerMovementEngine::kDown])
        bitmap = picture::kChopperTiltBack;
    static_cast<BitmapRenderEngine*>(getRenderEngine())->setBitmap(bitmap);
}

bool Chopper::update() {
    // Away after a hit: nothing moves, fires, is drawn or is tested until it reappears.
    if (respawnCountdown != 0 || lives == 0) {
        // A countdown of 3 skips three updates, the third of which puts the helicopter back; play
        // resumes in the fourth.
        --respawnCountdown;
        if (respawnCountdown == 0) {
            shieldTimer = shieldDuration;
            placeAtStart();
        }
        return true;
    }

    GameSprite::update();
    // Follows the move, so that rotor and shield take this frame's position and don't trail by
    // one.
    placeCompanions();
    blades->update();
    if (shieldTimer > 0) {
        shield->update();
        --shieldTimer;
    }
    tiltFor(flight()->getDirections());

    // The timer has already dropped: at 1, this update still animates the shield yet goes on to
    // the damage tests.
    if (shieldTimer > 0)
        return true;
    // Any bullet costs one life, whatever its damage; ramming costs one more.
    if (enemyBullets()->hitTest(this) >= 0)
        hit();
    if (enemies()->ramTest(this))
        hit();
    return true;
}

void Chopper::hit() {
    --lives;
    respawnCountdown = respawnDelay;
    if (lives == 0)
        gameOver();
    particles()->spawnDebris(getX() + getWidth() / 2, getY() + getHeight() / 2);
    playSound(kSoundExplosion);
}

// Refills to the full duration and doesn't add to the time left.
void Chopper::restoreShield() {
    shieldTimer = shieldDuration;
}

void Chopper::addLife() {
    if (lives < maxLives)
        ++lives;
}
