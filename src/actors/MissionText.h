#pragma once
#include "sprites/GameSprite.h"

// A banner (a mission title, or game over for 5) that rises from the bottom of the screen,
// halts above the middle and speeds off through the top.
class MissionText : public GameSprite {
  public:
    static constexpr int kGameOver = 5;

    explicit MissionText(int mission);
};
