/*
 * Boils the world down to one number, so that a recording and its replay can be compared cheaply.
 * stateCheck() feeds values from the game's globals into a Digest. Their choice, widths and order
 * all shape the result, so changing any of them makes checks already recorded stop matching.
 */
#include "replay/StateCheck.h"

#include "actors/BulletList.h"
#include "actors/Chopper.h"
#include "actors/EnemyList.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/ParticleList.h"
#include "game/Random.h"
#include "game/Score.h"
#include "sprites/SpriteList.h"

namespace {
constexpr uint32_t kFnvOffset = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;

// Each value fed as four bytes, lowest first, so every machine gets the same digest.
class Digest {
  public:
    void add(uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            // The byte goes in before the multiplication, as FNV-1a requires; 0x0102 feeds 02, 01,
            // 00, 00.
            hash ^= (value >> (8 * i)) & 0xFF;
            hash *= kFnvPrime;
        }
    }
    void add(int32_t value) { add(static_cast<uint32_t>(value)); }
    void add(uint64_t value) {
        add(static_cast<uint32_t>(value));
        add(static_cast<uint32_t>(value >> 32));
    }
    // Widened so that a count feeds eight bytes even where size_t has four.
    void addCount(std::size_t count) { add(static_cast<uint64_t>(count)); }
    uint32_t value() const { return hash; }

  private:
    uint32_t hash = kFnvOffset;
};
} // namespace

uint32_t stateCheck() {
    Digest digest;
    digest.add(getScore());
    digest.add(player()->getLives());
    digest.add(level()->getMission());
    digest.add(level()->getFrameCounter());
    digest.add(randomDraws());
    digest.add(player()->getRawX());
    digest.add(player()->getRawY());
    digest.add(player()->getShieldTimer());
    digest.add(player()->getRespawnCountdown());
    digest.addCount(enemies()->size());
    digest.addCount(playerBullets()->size());
    digest.addCount(enemyBullets()->size());
    digest.addCount(effects()->size());
    digest.add(static_cast<uint32_t>(isGameOver()));
    return digest.value();
}
