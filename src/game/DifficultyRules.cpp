#include "game/DifficultyRules.h"

namespace {
// Three lives on every level: the left-hand panel has three places for them.
// EASY: a shield of 25 seconds, a third of the rockets (half as many waves, two rockets at
// most), enemies that go down in half the hits (a rocket in one), and the UFO's spiral at
// half the rate and half the speed.
// HARD: a shield of 4 seconds, a quarter more rockets, enemies that take half as many hits
// again, and the UFO firing every 20 frames instead of 30, its bullets a quarter faster.
// clang-format off
constexpr DifficultyRules kRules[kDifficulties] = {
    //           lives  most  shield  wave 1 in  rockets  hit points %  UFO fires  bullets
    /* easy   */ {3,    3,    1500,   60,        2,       50,           60,        256},
    /* normal */ {3,    3,    360,    30,        3,       100,          30,        512},
    /* hard   */ {3,    3,    240,    24,        3,       150,          20,        640},
};
// clang-format on
constexpr int32_t kPercent = 100;

const DifficultyRules* inPlay = &kRules[static_cast<int>(Difficulty::Normal)];
} // namespace

const DifficultyRules& DifficultyRules::of(Difficulty level) {
    return kRules[static_cast<int>(level)];
}

int32_t DifficultyRules::hitPointsFor(int32_t designed) const {
    const int32_t scaled = (designed * hitPointsPercent + kPercent - 1) / kPercent;
    return scaled < 1 ? 1 : scaled;
}

const DifficultyRules& rules() {
    return *inPlay;
}

void holdRulesOf(Difficulty level) {
    inPlay = &DifficultyRules::of(level);
}
