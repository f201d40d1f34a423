/*
 * Supplies the picture and the gift; Powerup handles falling, touch and removal.
 */
#include "actors/ShieldPowerup.h"
#include "actors/Chopper.h"
#include "shell/Pictures.h"

ShieldPowerup::ShieldPowerup() : Powerup(picture::kShieldPowerup) {}

void ShieldPowerup::giveTo(Chopper& helicopter) {
    helicopter.restoreShield();
}
