/*
 * Keeps a row of bank pictures for one sprite and blits whichever is selected at the owner's
 * position, bypassing the shared clipped blit.
 */
#include "sprites/render/BitmapListRenderEngine.h"

#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "sprites/GameSprite.h"

// This engine ignores the playfield clipping: it always draws the whole picture.
bool BitmapListRenderEngine::draw() {
    // The empty test protects surfaces[selected] below, since selected starts at 0 even before a
    // picture is added.
    if (!owner || surfaces.empty())
        return false;
    SDL_Rect destination;
    destination.x = static_cast<Sint16>(owner->getX());
    destination.y = static_cast<Sint16>(owner->getY());
    destination.w = static_cast<Uint16>(surfaces[selected]->w);
    destination.h = static_cast<Uint16>(surfaces[selected]->h);
    SDL_UpperBlit(surfaces[selected], nullptr, getDisplay(), &destination);
    return true;
}

SDL_Surface* BitmapListRenderEngine::getSurface() {
    return surfaces.empty() ? nullptr : surfaces[selected];
}

int BitmapListRenderEngine::getWidth() {
    SDL_Surface* surface = getSurface();
    return surface ? surface->w : 0;
}

int BitmapListRenderEngine::getHeight() {
    SDL_Surface* surface = getSurface();
    return surface ? surface->h : 0;
}

void BitmapListRenderEngine::addBitmap(int index) {
    surfaces.push_back(surfaceOf(index));
}

void BitmapListRenderEngine::selectBitmap(uint32_t index) {
    // An index past the end leaves the old choice standing; as pictures are added but not removed
    // here, selected stays valid.
    if (index < surfaces.size())
        selected = index;
}
