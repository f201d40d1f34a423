#pragma once
#include "game/Particle.h"
#include "sprites/OwningList.h"

// An Object Pool of at most 200 particles: when it is full, a new particle re-uses the
// oldest one in place instead of allocating.
class ParticleList : public OwningList<Particle> {
  public:
    static constexpr std::size_t kCapacity = 200;

    void addParticle(Uint32 colour, int x, int y, int vx, int vy, int ax, int ay, int vxLimit,
                     int vyLimit, uint32_t lifetime);
    // 150 black dots bursting from the pixel point (x, y).
    void spawnDebris(int x, int y);
    // Two grey puffs at (x, y), pushed by the given biases (raw units per frame).
    void spawnSmoke(int x, int y, int vxBias, int vyBias);
};
