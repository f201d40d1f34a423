#pragma once
#include "sprites/GameSprite.h"
#include <cstdint>

// The points just won (kind 0, 1, 2 for 100, 500, 1000), rising slowly from where an
// enemy went down, for two seconds.
class ScoreBubble : public GameSprite {
  public:
    ScoreBubble(int32_t rawX, int32_t rawY, int kind);
    bool update() override;
    int32_t getLifetime() const { return lifetime; }

  private:
    static constexpr int32_t kLifetime = 120;

    int32_t lifetime = kLifetime;
};
