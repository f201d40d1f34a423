#pragma once
#include <cstdint>
// Every random choice of the game - clouds, debris and smoke, rocket waves, power-up drops -
// is one draw from this one sequence, in the order the game makes them, so the same buttons
// always give the same game. Module state lives in Random.cpp.

// Where every run starts: the sequence an unseeded C library rand() gives on glibc.
constexpr uint32_t kRunSeed = 1;

// The next draw, 0 to 2^31 - 1.
int nextRandom();
// Starts the sequence again from `seed`; a run starts from kRunSeed.
void seedRandom(uint32_t seed);

// The draws made since the sequence was last seeded. A game after the first in a run goes on
// from where the last one left the sequence, so its replay keeps this count to start there.
uint64_t randomDraws();
// The run's sequence as it stood after `draws` draws: seeded with kRunSeed, that many skipped.
void restartRandomAt(uint64_t draws);
