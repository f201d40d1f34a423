#include "game/ParticleList.h"

#include "shell/Screen.h"

#include "game/Random.h"
#include <algorithm>

namespace {
constexpr int kDebrisCount = 150;
constexpr int kDebrisSpread = 30;       // each velocity term is 0..29
constexpr int kDebrisMinLifetime = 100; // 100..199 frames
constexpr int kDebrisLifetimeRange = 100;

constexpr int kSmokeCount = 2;
constexpr int kSmokeSpreadX = 20;
constexpr int kSmokeSpreadUp = 20; // against 10 down: smoke mostly rises
constexpr int kSmokeSpreadDown = 10;
constexpr int kSmokeMinLifetime = 10; // 10..29 frames
constexpr int kSmokeLifetimeRange = 20;

constexpr int kVelocityStep = 32; // raw units per random step
constexpr int kDragRange = 25;    // deceleration 0..24 raw units per frame

// The drag always opposes the velocity, so a dot slows down and ends where it would turn.
int dragAgainst(int velocity, int drag) {
    return velocity > 0 ? -drag : drag;
}
} // namespace

void ParticleList::addParticle(Uint32 colour, int x, int y, int vx, int vy, int ax, int ay,
                               int vxLimit, int vyLimit, uint32_t lifetime) {
    if (items.size() >= kCapacity) {
        // Full pool: the oldest dot starts a new life at the back, with no allocation.
        Particle* oldest = items.front();
        oldest->reset(colour, x, y, vx, vy, ax, ay, vxLimit, vyLimit, lifetime);
        std::rotate(items.begin(), items.begin() + 1, items.end());
        return;
    }
    add(new Particle(colour, x, y, vx, vy, ax, ay, vxLimit, vyLimit, lifetime));
}

// Every explosion replays the same way in every run: seven draws per dot, always in
// this order, one statement each so the compiler cannot reorder them.
void ParticleList::spawnDebris(int x, int y) {
    const Uint32 black = SDL_MapRGB(getDisplay()->format, 0, 0, 0);
    for (int i = 0; i < kDebrisCount; ++i) {
        const int r1 = nextRandom();
        const int r2 = nextRandom();
        const int vx = (r1 % kDebrisSpread - r2 % kDebrisSpread) * kVelocityStep;
        const int r3 = nextRandom();
        const int r4 = nextRandom();
        const int vy = (r3 % kDebrisSpread - r4 % kDebrisSpread) * kVelocityStep;
        const int ax = dragAgainst(vx, nextRandom() % kDragRange);
        const int ay = dragAgainst(vy, nextRandom() % kDragRange);
        const uint32_t lifetime = nextRandom() % kDebrisLifetimeRange + kDebrisMinLifetime;
        addParticle(black, x, y, vx, vy, ax, ay, 0, 0, lifetime);
    }
}

void ParticleList::spawnSmoke(int x, int y, int vxBias, int vyBias) {
    const Uint32 grey = SDL_MapRGB(getDisplay()->format, 172, 172, 172);
    for (int i = 0; i < kSmokeCount; ++i) {
        const int r1 = nextRandom();
        const int r2 = nextRandom();
        const int vx = (r1 % kSmokeSpreadX - r2 % kSmokeSpreadX) * kVelocityStep - vxBias;
        const int r3 = nextRandom();
        const int r4 = nextRandom();
        const int vy = (r3 % kSmokeSpreadDown - r4 % kSmokeSpreadUp) * kVelocityStep - vyBias;
        const int ax = dragAgainst(vx, nextRandom() % kDragRange);
        const int ay = dragAgainst(vy, nextRandom() % kDragRange);
        const uint32_t lifetime = nextRandom() % kSmokeLifetimeRange + kSmokeMinLifetime;
        addParticle(grey, x, y, vx, vy, ax, ay, 0, 0, lifetime);
    }
}
