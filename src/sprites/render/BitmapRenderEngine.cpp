#include "sprites/render/BitmapRenderEngine.h"

#include "shell/BitmapBank.h"
#include "sprites/GameSprite.h"

bool BitmapRenderEngine::draw() {
    return drawSurface(surface);
}

// No picture yet: no size. The collision test treats such a sprite as never hit.
int BitmapRenderEngine::getWidth() {
    return surface ? surface->w : 0;
}

int BitmapRenderEngine::getHeight() {
    return surface ? surface->h : 0;
}

void BitmapRenderEngine::setBitmap(int index) {
    surface = surfaceOf(index);
}

BitmapRenderEngine* BitmapRenderEngine::showOn(GameSprite& sprite, int bitmap) {
    auto* engine = new BitmapRenderEngine();
    sprite.setRenderEngine(engine);
    engine->setBitmap(bitmap);
    return engine;
}
