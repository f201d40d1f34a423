#include "sprites/movement/MovementEngine.h"

bool MovementEngine::attach(GameSprite* sprite) {
    // Each sprite deletes its engines, so sharing one would delete it twice.
    if (owner)
        return false;
    owner = sprite;
    return true;
}
