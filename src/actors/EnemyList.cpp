/*
 * Searches the enemies in list order for one that sprite has rammed, and stops at the first.
 */
#include "actors/EnemyList.h"
#include "shell/Sound.h"

bool EnemyList::ramTest(GameSprite* sprite) {
    for (Enemy* enemy : items) {
        // An enemy already going down must not be destroyed and scored twice.
        if (enemy->isFinished())
            continue;
        if (sprite->collidesWith(*enemy)) {
            enemy->destroy();
            playSound(kSoundClank);
            return true;
        }
    }
    return false;
}
