#pragma once
#include "sprites/GameSprite.h"

// The bubble drawn round the helicopter while it cannot be hurt. The helicopter places
// and draws it, so its animation pauses whenever the shield is down.
class Shield : public GameSprite {
  public:
    Shield();
};
