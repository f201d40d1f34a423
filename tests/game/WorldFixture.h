#pragma once
#include "game/Difficulty.h"
#include "game/Game.h"
#include "game/Random.h"
#include "game/Score.h"
#include "shell/BitmapBank.h"
#include "shell/HeldButtons.h"
#include "shell/Sound.h"

#include "TestDisplay.h"

#include <cstdlib>
#include <gtest/gtest.h>

// A fresh game, as a run starts it: the random sequence at its start, grey graphics, score 0,
// no button held. Each test builds and tears down its own world, so many games run in one
// process.
class WorldTest : public testing::Test {
  protected:
    void SetUp() override {
        loadTestBitmaps();
        loadTestSounds();
        recolourAll(grey());
        resetScore();
        seedRandom(kRunSeed);
        setButtonSource(&buttons);
        setLivesPlateShown(true); // as the desktop shows it
        startGame();
    }

    void TearDown() override {
        endGame();
        setLivesPlateShown(false);
        setButtonSource(nullptr);
        recolourAll(grey());
        setDifficulty(Difficulty::Normal);
    }

    // The fixture's game gives way to a fresh one at this level, from this mission, with the
    // random sequence where a run starts it.
    void startGameAt(Difficulty level, int firstMission = kFirstMission) {
        endGame();
        recolourAll(grey());
        resetScore();
        seedRandom(kRunSeed);
        setDifficulty(level);
        startGame(firstMission);
    }

    static Uint32 grey() { return rgb(172, 172, 172); }

    HeldButtons buttons;
};
