#include "actors/ShieldPowerup.h"
#include "actors/Chopper.h"

namespace {
constexpr int kBitmap = 62;
} // namespace

ShieldPowerup::ShieldPowerup() : Powerup(kBitmap) {}

void ShieldPowerup::giveTo(Chopper& helicopter) {
    helicopter.restoreShield();
}
