/*
 * Stores the size GameSprite's own getters report, bypassing any subclass override.
 */
#include "actors/BulletBase.h"

void BulletBase::takeSizeFromBitmap() {
    width = GameSprite::getWidth();
    height = GameSprite::getHeight();
}
