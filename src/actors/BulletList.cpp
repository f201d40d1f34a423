#include "actors/BulletList.h"
#include "shell/Sound.h"

int32_t BulletList::hitTest(GameSprite* sprite) {
    for (BulletBase* bullet : items) {
        // A bullet already used up stays in the list until the next pass; it must not
        // hit a second time.
        if (bullet->isFinished())
            continue;
        if (sprite->collidesWith(*bullet)) {
            bullet->kill();
            playSound(kSoundClank);
            return bullet->getDamage();
        }
    }
    return -1;
}
