/*
 * Holds the chosen level and turns levels into names and back through tables indexed by the enum's
 * value, so their rows must keep its order.
 */
#include "game/Difficulty.h"

namespace {
Difficulty current = Difficulty::Normal;
constexpr const char* kNames[kDifficulties] = {"easy", "normal", "hard"};
constexpr const char* kTitles[kDifficulties] = {"EASY", "NORMAL", "HARD"};
} // namespace

void setDifficulty(Difficulty level) {
    current = level;
}

Difficulty difficulty() {
    return current;
}

const char* nameOf(Difficulty level) {
    return kNames[static_cast<int>(level)];
}

const char* titleOf(Difficulty level) {
    return kTitles[static_cast<int>(level)];
}

// The match is exact, case included: "hard" gives Hard, "HARD" gives nothing.
std::optional<Difficulty> difficultyNamed(const std::string& name) {
    for (int each = 0; each < kDifficulties; ++each)
        if (name == kNames[each])
            return static_cast<Difficulty>(each);
    return std::nullopt;
}
