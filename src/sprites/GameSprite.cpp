#include "sprites/GameSprite.h"

#include "shell/Screen.h"
#include "sprites/cannon/CannonEngine.h"
#include "sprites/movement/MovementEngine.h"
#include "sprites/render/RenderEngine.h"

#include <algorithm>

GameSprite::~GameSprite() {
    // Movement, cannon, render: the order engines are torn down is part of the contract.
    delete movementEngine;
    delete cannonEngine;
    delete renderEngine;
}

namespace {

// An engine that already has an owner (this sprite included) is refused and stays the
// caller's; otherwise it takes the place of, and deletes, the engine of its kind.
template <typename Engine> bool installEngine(GameSprite* sprite, Engine*& slot, Engine* engine) {
    if (!engine->attach(sprite))
        return false;
    delete slot;
    slot = engine;
    return true;
}

} // namespace

bool GameSprite::setMovementEngine(MovementEngine* engine) {
    return installEngine(this, movementEngine, engine);
}

bool GameSprite::setCannonEngine(CannonEngine* engine) {
    return installEngine(this, cannonEngine, engine);
}

bool GameSprite::setRenderEngine(RenderEngine* engine) {
    return installEngine(this, renderEngine, engine);
}

// Move first so bullets leave from this frame's position; draw last so the picture shows it.
bool GameSprite::update() {
    if (movementEngine)
        movementEngine->move();
    if (cannonEngine)
        cannonEngine->fire();
    if (renderEngine)
        renderEngine->draw();
    return true;
}

int GameSprite::getWidth() {
    return renderEngine ? renderEngine->getWidth() : width;
}

int GameSprite::getHeight() {
    return renderEngine ? renderEngine->getHeight() : height;
}

// Inclusive on purpose: boxes that merely touch pass here and are sorted out by the pixels.
bool GameSprite::boxesOverlap(GameSprite& other) {
    const int ax = getX(), ay = getY();
    const int bx = other.getX(), by = other.getY();
    if (ax > bx + other.getWidth() || bx > ax + getWidth())
        return false;
    if (ay > by + other.getHeight() || by > ay + getHeight())
        return false;
    return true;
}

// Walks only the common area and stops at the first pixel solid in both pictures. A point
// of the box outside its picture reads 0, which is not the magenta key, so it counts as solid.
bool GameSprite::pixelsOverlap(GameSprite& other) {
    const int ax = getX(), ay = getY();
    const int bx = other.getX(), by = other.getY();
    const int aRight = ax + getWidth() - 1, aBottom = ay + getHeight() - 1;
    const int bRight = bx + other.getWidth() - 1, bBottom = by + other.getHeight() - 1;
    if (ax > bRight || aRight < bx || ay > bBottom || aBottom < by)
        return false;
    if (!renderEngine || !other.renderEngine)
        return false;
    SDL_Surface* surfaceA = renderEngine->getSurface();
    SDL_Surface* surfaceB = other.renderEngine->getSurface();
    if (!surfaceA || !surfaceB)
        return false;

    const int left = std::max(ax, bx), right = std::min(aRight, bRight);
    const int top = std::max(ay, by), bottom = std::min(aBottom, bBottom);
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (!isColourKey(surfaceB, x - bx, y - by) && !isColourKey(surfaceA, x - ax, y - ay))
                return true;
    return false;
}

bool GameSprite::collidesWith(GameSprite& other) {
    return boxesOverlap(other) && pixelsOverlap(other);
}
