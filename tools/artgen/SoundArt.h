#pragma once
// The five sound effects, synthesised from oscillators and noise. Each returns raw samples
// at the mixer's rate; the WAV writer sets the level and softens the ends.
#include <vector>

namespace sound {

std::vector<double> laserZap();       // a short rising-then-falling zap
std::vector<double> enemyShot();      // a descending zap
std::vector<double> explosion();      // a noise burst over a low decaying rumble
std::vector<double> clank();          // a short metallic hit
std::vector<double> machineGunShot(); // one crisp shot; the game restarts it for each burst

} // namespace sound
