#include "sprites/render/RenderEngine.h"

#include "shell/Screen.h"
#include "sprites/GameSprite.h"
#include "sprites/Playfield.h"

bool RenderEngine::attach(GameSprite* sprite) {
    if (owner)
        return false;
    owner = sprite;
    return true;
}

// One blit per sprite. Clipping is a source rectangle cut to the playfield columns; the
// blit itself clips to the screen, and nothing clips vertically but the screen's edges.
bool RenderEngine::drawSurface(SDL_Surface* surface) {
    if (!owner || !surface)
        return false;
    SDL_Rect destination;
    destination.x = static_cast<Sint16>(owner->getX());
    destination.y = static_cast<Sint16>(owner->getY());
    destination.w = static_cast<Uint16>(surface->w);
    destination.h = static_cast<Uint16>(surface->h);
    if (!clipToPlayfield) {
        SDL_UpperBlit(surface, nullptr, getDisplay(), &destination);
        return true;
    }

    SDL_Rect source;
    source.y = 0;
    source.h = static_cast<Uint16>(surface->h);
    if (destination.x < kPlayfieldLeft) {
        source.x = static_cast<Sint16>(kPlayfieldLeft - destination.x);
        destination.x = kPlayfieldLeft;
    } else {
        source.x = 0;
    }
    if (destination.x + surface->w <= kPlayfieldEnd)
        source.w = static_cast<Uint16>(surface->w);
    else if (destination.x > kPlayfieldEnd)
        source.w = 0;
    else
        source.w = static_cast<Uint16>(kPlayfieldEnd - destination.x);
    SDL_UpperBlit(surface, &source, getDisplay(), &destination);
    return true;
}
