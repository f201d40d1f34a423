#include "game/DifficultyRules.h"

namespace {
// Three lives at most on every level: the left-hand panel has three places for them.
// EASY: a longer shield, half the rocket waves with fewer rockets, enemies that go down
// in half the hits, and a slower, sparser spiral from the UFO. HARD: the other way round,
// and a game that starts one life short of the three it can hold.
constexpr DifficultyRules kRules[kDifficulties] = {
    //          lives most  shield  wave 1 in  most  hit points %  UFO interval  bullet speed
    /* easy */ {3,    3,    600,    60,        2,    50,           45,           384},
    /* normal*/ {3,   3,    360,    30,        3,    100,          30,           512},
    /* hard */ {2,    3,    240,    20,        3,    150,          20,           640},
};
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
