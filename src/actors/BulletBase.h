#pragma once
#include "sprites/GameSprite.h"
#include <cstdint>

// Anything fired: a sprite that carries the damage it does to what it hits.
class BulletBase : public GameSprite {
  public:
    int32_t getDamage() const { return damage; }

  protected:
    // Fits the sprite's own size to the picture, so it is right with or without an engine.
    void takeSizeFromBitmap();

  private:
    static constexpr int32_t kDamage = 1;

    int32_t damage = kDamage;
};
