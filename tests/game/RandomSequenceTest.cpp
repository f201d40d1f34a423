// The game's own sequence must be the one every recorded game was made with: glibc's rand(),
// value for value. Only a glibc build can hold it against the original.
#include "game/RandomSequence.h"
#include "game/Random.h"

#include <cstdlib>
#include <gtest/gtest.h>

#ifdef __GLIBC__
namespace {
constexpr int kDraws = 100000; // far more than the game draws in a mission

void expectGlibcSequence(RandomSequence& ours, unsigned seed) {
    std::srand(seed);
    for (int i = 0; i < kDraws; ++i)
        ASSERT_EQ(ours.next(), std::rand()) << "seed " << seed << ", draw " << i;
}
} // namespace

TEST(RandomSequence, FromTheRunSeedGivesGlibcsUnseededSequence) {
    RandomSequence ours(kRunSeed);
    expectGlibcSequence(ours, 1); // glibc: rand() before any srand() is srand(1)
}

TEST(RandomSequence, ReseedingGivesGlibcsSequenceForThatSeed) {
    for (unsigned seed : {0u, 1u, 2u, 12345u, 2147483647u, 2147483648u, 4294967295u}) {
        RandomSequence ours(99);
        ours.next();
        ours.reseed(seed);
        expectGlibcSequence(ours, seed);
    }
}
#endif

// The game's draws go through one module sequence that a restart puts back to its start.
TEST(Random, SeedingStartsTheGamesSequenceAgain) {
    RandomSequence reference(kRunSeed);
    seedRandom(kRunSeed);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(nextRandom(), reference.next()) << "draw " << i;
    seedRandom(kRunSeed);
    EXPECT_EQ(nextRandom(), RandomSequence(kRunSeed).next());
}

// A replay of a later game in a run starts the sequence where that game found it: counting the
// draws and skipping as many from the run's seed lands on the same next draw.
TEST(Random, RestartingAtADrawCountGoesOnFromTheSameDraw) {
    seedRandom(kRunSeed);
    EXPECT_EQ(randomDraws(), 0u);
    for (int i = 0; i < 4321; ++i)
        nextRandom();
    const uint64_t counted = randomDraws();
    EXPECT_EQ(counted, 4321u);
    const int next = nextRandom();
    const int afterNext = nextRandom();

    for (int i = 0; i < 99; ++i) // anywhere else in the sequence
        nextRandom();
    restartRandomAt(counted);
    EXPECT_EQ(randomDraws(), counted);
    EXPECT_EQ(nextRandom(), next);
    EXPECT_EQ(nextRandom(), afterNext);

    seedRandom(7);
    EXPECT_EQ(randomDraws(), 0u) << "a new seed starts the count again";
}
