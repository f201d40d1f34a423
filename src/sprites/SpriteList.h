#pragma once
#include "sprites/GameSprite.h"
#include "sprites/OwningList.h"

// The plain owning list of sprites; the world keeps its effects in one (score bubbles,
// power-ups, banners).
class SpriteList : public OwningList<GameSprite> {};
