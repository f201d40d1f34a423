#pragma once
#include "actors/Enemy.h"
#include "sprites/OwningList.h"

// The enemy aircraft in play.
class EnemyList : public OwningList<Enemy> {
  public:
    // Destroys the first live enemy that touches sprite (scored as if shot down) with the
    // clank of the collision. At most one per call; false when none touches.
    bool ramTest(GameSprite* sprite);
};
