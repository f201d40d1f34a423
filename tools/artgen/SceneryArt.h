#pragma once
// The things that are not aircraft: clouds, bullets, power-ups.
#include "Canvas.h"

namespace art {

Canvas drawCloud(int shape); // 0..5
Canvas drawPlayerBullet();
Canvas drawEnemyBullet();
Canvas drawExtraLife();
Canvas drawShieldPowerup();

} // namespace art
