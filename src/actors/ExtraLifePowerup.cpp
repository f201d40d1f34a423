#include "actors/ExtraLifePowerup.h"
#include "actors/Chopper.h"

namespace {
constexpr int kBitmap = 61;
} // namespace

ExtraLifePowerup::ExtraLifePowerup() : Powerup(kBitmap) {}

void ExtraLifePowerup::giveTo(Chopper& helicopter) {
    helicopter.addLife();
}
