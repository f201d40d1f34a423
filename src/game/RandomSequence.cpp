#include "game/RandomSequence.h"

namespace {
constexpr int kDiscardedAfterSeeding = 310; // the state is stirred ten times round
} // namespace

// A Lehmer generator fills the state (Schrage's method, which never overflows 32 bits), then
// the first outputs are thrown away.
void RandomSequence::reseed(uint32_t seed) {
    int32_t word = seed == 0 ? 1 : static_cast<int32_t>(seed);
    state[0] = word;
    for (int i = 1; i < kWords; ++i) {
        const int32_t hi = word / 127773;
        const int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        state[i] = word;
    }
    front = kSeparation;
    rear = 0;
    for (int i = 0; i < kDiscardedAfterSeeding; ++i)
        next();
}

int32_t RandomSequence::next() {
    const uint32_t sum = static_cast<uint32_t>(state[front]) + static_cast<uint32_t>(state[rear]);
    state[front] = static_cast<int32_t>(sum);
    front = (front + 1) % kWords;
    rear = (rear + 1) % kWords;
    return static_cast<int32_t>(sum >> 1);
}
