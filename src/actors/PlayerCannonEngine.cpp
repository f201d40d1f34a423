/*
 * Turns the held fire button into bullets at a fixed rate, handing each one to the player's bullet
 * list.
 */
#include "actors/PlayerCannonEngine.h"
#include "actors/BulletList.h"
#include "actors/ChopperBulletBasic.h"
#include "game/Game.h"
#include "shell/Buttons.h"
#include "shell/Sound.h"

bool PlayerCannonEngine::fire() {
    // This runs even with the button up, so tapping cannot beat the interval: a shot sets 8, and
    // the eighth call after it reaches 0 and may fire again.
    if (cooldown != 0)
        --cooldown;
    if (!isButtonHeld(kButtonFire) || cooldown != 0)
        return true;

    // Centred on the helicopter, its top level with the helicopter's top.
    auto* bullet = new ChopperBulletBasic();
    bullet->setX(owner->getX() + owner->getWidth() / 2 - bullet->getWidth() / 2);
    bullet->setY(owner->getY());
    playerBullets()->add(bullet);
    cooldown = interval;
    playSoundOn(kSoundMachineGun, kGunChannel);
    return true;
}
