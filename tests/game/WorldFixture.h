#pragma once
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
    }

    static Uint32 grey() { return rgb(172, 172, 172); }

    HeldButtons buttons;
};
