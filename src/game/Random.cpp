/*
 * Keeps one shared generator and the count of its draws in step.
 */
#include "game/Random.h"

#include "game/RandomSequence.h"

namespace {
RandomSequence sequence(kRunSeed);
uint64_t drawsSinceSeeding = 0;
} // namespace

int nextRandom() {
    ++drawsSinceSeeding;
    return sequence.next();
}

void seedRandom(uint32_t seed) {
    sequence.reseed(seed);
    drawsSinceSeeding = 0;
}

uint64_t randomDraws() {
    return drawsSinceSeeding;
}

void restartRandomAt(uint64_t draws) {
    seedRandom(kRunSeed);
    for (uint64_t i = 0; i < draws; ++i)
        sequence.next();
    // The loop bypasses nextRandom, so the count is still 0 from seedRandom until set here.
    drawsSinceSeeding = draws;
}
