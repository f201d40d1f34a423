#include "actors/Enemy.h"
#include "actors/BulletList.h"
#include "actors/ExtraLifePowerup.h"
#include "actors/ScoreBubble.h"
#include "actors/ShieldPowerup.h"
#include "game/Game.h"
#include "game/ParticleList.h"
#include "game/Score.h"
#include "shell/Sound.h"
#include "sprites/SpriteList.h"
#include "sprites/cannon/CannonEngine.h"
#include "sprites/movement/MovementEngine.h"
#include "sprites/render/RenderEngine.h"
#include "game/Random.h"

bool Enemy::update() {
    if (getMovementEngine())
        getMovementEngine()->move();
    if (getCannonEngine())
        getCannonEngine()->fire();
    // Just hit: the enemy blinks out for a couple of frames.
    if (hitFlash != 0)
        --hitFlash;
    else if (getRenderEngine())
        getRenderEngine()->draw();

    int32_t damage = playerBullets()->hitTest(this);
    if (damage < 0)
        return true;
    hitPoints -= damage;
    hitFlash = kHitFlashFrames;
    // An enemy rammed by the player is already going down; the one update it still gets
    // may take a bullet, but must not score and burst it a second time.
    if (hitPoints == 0 && !isFinished())
        destroy();
    return true;
}

void Enemy::destroy() {
    addScore(static_cast<uint32_t>(scoreValue));
    particles()->spawnDebris(getX() + getWidth() / 2, getY() + getHeight() / 2);
    playSound(kSoundExplosion);
    addScoreBubble();
    dropPowerup();
    kill();
}

void Enemy::addScoreBubble() {
    struct BubbleKind {
        int32_t points;
        int kind;
    };
    static constexpr BubbleKind kBubbles[] = {{100, 0}, {500, 1}, {1000, 2}};
    for (const BubbleKind& bubble : kBubbles)
        if (bubble.points == scoreValue) {
            effects()->add(new ScoreBubble(getRawX(), getRawY(), bubble.kind));
            return;
        }
}

void Enemy::dropPowerup() {
    // Only carriers draw a random number: the shared sequence depends on it.
    if (!carriesPowerup)
        return;
    GameSprite* powerup = nullptr;
    if (nextRandom() % 2 == 0)
        powerup = new ShieldPowerup();
    else
        powerup = new ExtraLifePowerup();
    powerup->setX(getX());
    powerup->setY(getY());
    effects()->add(powerup);
}

void Enemy::trailSmoke(int32_t speed) {
    particles()->spawnSmoke(getX() + getWidth() / 2, getY(), 0, rawToPixel(speed));
}
