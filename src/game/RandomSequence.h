#pragma once
#include <cstdint>

// The additive feedback generator of the GNU C library's rand() (its TYPE_3: 31 words of
// state, taps 3 apart), seeded the way its srand() seeds it. The game owns this sequence
// instead of borrowing the C library's, so a recorded game plays the same with every C
// library, in the browser and on every handheld.
class RandomSequence {
  public:
    explicit RandomSequence(uint32_t seed = 1) { reseed(seed); }
    void reseed(uint32_t seed);
    int32_t next(); // 0 to 2^31 - 1

  private:
    static constexpr int kWords = 31;
    static constexpr int kSeparation = 3;
    int32_t state[kWords];
    int front = kSeparation; // glibc's fptr and rptr, as indices into state
    int rear = 0;
};
