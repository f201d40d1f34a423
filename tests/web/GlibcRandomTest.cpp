// The browser build replaces the C library's rand() with GlibcRandom; here, on a desktop
// with glibc, its sequence must be glibc's own, value for value.
#include "platform/web/GlibcRandom.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
constexpr int kDraws = 100000; // far more than the game draws in a mission

void expectGlibcSequence(GlibcRandom& ours, unsigned seed) {
    std::srand(seed);
    for (int i = 0; i < kDraws; ++i)
        ASSERT_EQ(ours.next(), std::rand()) << "seed " << seed << ", draw " << i;
}
} // namespace

TEST(GlibcRandom, UnseededGivesGlibcsUnseededSequence) {
    GlibcRandom ours;
    expectGlibcSequence(ours, 1); // glibc: rand() before any srand() is srand(1)
}

TEST(GlibcRandom, ReseedingGivesGlibcsSequenceForThatSeed) {
    for (unsigned seed : {0u, 1u, 2u, 12345u, 2147483647u, 2147483648u, 4294967295u}) {
        GlibcRandom ours(99);
        ours.next();
        ours.reseed(seed);
        expectGlibcSequence(ours, seed);
    }
}
