#include "sprites/movement/CloudMovementEngine.h"

#include "shell/Screen.h"
#include "sprites/GameSprite.h"
#include "sprites/Playfield.h"

// A cloud may start up to two of its heights above the screen and goes only once it has
// left the bottom by a whole height, so it never pops in or out of view.
void CloudMovementEngine::checkBounds() {
    const int px = owner->getX(), py = owner->getY();
    const int w = owner->getWidth(), h = owner->getHeight();
    if (py > kScreenHeight + h || py < -2 * h || px > kPlayfieldEnd || px < kPlayfieldLeft - w)
        owner->kill();
}
