/*
 * Binds a cannon to the first sprite that attaches it.
 */
#include "sprites/cannon/CannonEngine.h"

bool CannonEngine::attach(GameSprite* sprite) {
    if (owner)
        return false;
    owner = sprite;
    return true;
}
