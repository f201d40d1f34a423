#include "game/Random.h"

#include "game/RandomSequence.h"

namespace {
RandomSequence sequence(kRunSeed);
} // namespace

int nextRandom() {
    return sequence.next();
}

void seedRandom(uint32_t seed) {
    sequence.reseed(seed);
}
