#pragma once
#include <cstdint>

// The GNU C library's rand(): its additive feedback generator (TYPE_3, 31 words of state)
// seeded the way srand() seeds it. The game never seeds rand() and draws every random
// choice from it, so a recorded game plays the same only where rand() gives this sequence;
// the browser's C library has a different one.
class GlibcRandom {
  public:
    explicit GlibcRandom(uint32_t seed = 1) { reseed(seed); }
    void reseed(uint32_t seed);
    int32_t next(); // 0 to 2^31 - 1, as rand() returns

  private:
    static constexpr int kWords = 31;
    static constexpr int kSeparation = 3;
    int32_t state[kWords];
    int front = kSeparation; // glibc's fptr and rptr, as indices into state
    int rear = 0;
};
