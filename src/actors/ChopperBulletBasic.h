#pragma once
#include "actors/BulletBase.h"

// The player's shot: straight up at 3 pixels per frame. The cannon places it.
class ChopperBulletBasic : public BulletBase {
  public:
    ChopperBulletBasic();
};
