/*
 * Supplies the picture and the gift; Powerup handles falling, touch and removal.
 */
#include "actors/ExtraLifePowerup.h"
#include "actors/Chopper.h"
#include "shell/Pictures.h"

ExtraLifePowerup::ExtraLifePowerup() : Powerup(picture::kExtraLifePowerup) {}

void ExtraLifePowerup::giveTo(Chopper& helicopter) {
    helicopter.addLife();
}
