#pragma once
#include <SDL.h>
#include <memory>

// Every test program shares one real 320x240x16 display on SDL's dummy drivers, and the
// bitmap bank generated into the build tree (tests run from there).
SDL_Surface* openTestDisplay(); // idempotent
void loadTestBitmaps();         // idempotent; opens the display first
// The sound effects and the mixer, opened once per process as in the game (idempotent); the
// mixer's thread is stopped before the process unwinds, so it never mixes into unloaded code.
void loadTestSounds();
Uint32 rgb(Uint8 r, Uint8 g, Uint8 b); // a display pixel value

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A w x h picture in the display format filled with one pixel value and keyed on magenta,
// like the bank's, so blits and the collision test treat it alike.
SurfacePtr makeKeyedPicture(int w, int h, Uint32 fill);
