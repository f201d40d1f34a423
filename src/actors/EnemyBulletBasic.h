#pragma once
#include "actors/BulletBase.h"

// An enemy's shot: straight down at 2 pixels per frame until the cannon that fires it
// re-aims it through its movement engine.
class EnemyBulletBasic : public BulletBase {
  public:
    EnemyBulletBasic();
};
