#pragma once
// What each level of difficulty changes, in the game's own terms: one row per level, read
// where the game decides (the helicopter, the rocket waves, the enemies, the UFO's cannon).
// NORMAL's row is the game as it was made, so a NORMAL game is the same frame for frame.
#include "game/Difficulty.h"

#include <cstdint>

struct DifficultyRules {
    int32_t startLives;          // lives at the start of a game, the one flown included
    int32_t mostLives;           // an extra-life power-up never raises the lives above this
    int32_t shieldFrames;        // after a start, a return and a shield power-up
    int32_t rocketWaveChance;    // a wave starts on one frame in this many
    int32_t rocketWaveMost;      // each wave brings 0 to this many rockets
    int32_t hitPointsPercent;    // of each enemy's own hit points, rounded up
    int32_t ufoFireInterval;     // frames from one shot of the UFO's spiral to the next
    int32_t enemyBulletVelocity; // raw units a frame (256 a pixel)

    static const DifficultyRules& of(Difficulty level);
    // An enemy's hit points on this level; never fewer than one.
    int32_t hitPointsFor(int32_t designed) const;
};

// The rules of the game being played: those of the level it started at (startGame), until
// the next game starts, whatever is chosen meanwhile. NORMAL's before any game.
const DifficultyRules& rules();
void holdRulesOf(Difficulty level);
