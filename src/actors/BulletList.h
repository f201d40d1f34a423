#pragma once
#include "actors/BulletBase.h"
#include "sprites/OwningList.h"
#include <cstdint>

// The player's or the enemies' bullets in flight.
class BulletList : public OwningList<BulletBase> {
  public:
    // Uses up the first live bullet that touches sprite: marks it finished, plays the clank
    // and returns its damage. -1 when none does. At most one bullet per call, so a burst
    // that overlaps a target lands over several frames.
    int32_t hitTest(GameSprite* sprite);
};
