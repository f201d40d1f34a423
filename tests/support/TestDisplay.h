#pragma once
#include <SDL.h>

// Every test program shares one real 320x240x16 display on SDL's dummy drivers, and the
// bitmap bank generated into the build tree (tests run from there).
SDL_Surface* openTestDisplay();  // idempotent
void loadTestBitmaps();          // idempotent; opens the display first
Uint32 rgb(Uint8 r, Uint8 g, Uint8 b); // a display pixel value
