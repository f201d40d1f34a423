#pragma once
// The rules of play: how each frame follows from the one before and the buttons held. A
// replay is recorded under these rules and refused under any other, never played wrong.
#include <cstdint>

// Raise it with any change that would make a recorded game play differently: a timeline, a
// speed, a random draw added or moved, the rules of a level of difficulty.
constexpr int kRulesVersion = 1;

// A digest of the golden recordings (tests/replay/goldens/*.expected) these rules give. When
// the goldens are recorded again, a frame of play has changed, so kRulesVersion must change
// with this digest; tests/game/RulesVersionTest.cpp holds the two together.
constexpr uint64_t kGoldenRecordingsDigest = 0x6c8dd8732e85930f;
