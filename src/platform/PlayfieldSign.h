#pragma once
#include <SDL.h>

// Draws a small sign - "PAUSED", "PRESS START" - over the middle of the playfield, on the
// screen surface; the caller shows it. The sign is the platform's, not the game's: the next
// frame's white fill wipes it.
void drawPlayfieldSign(SDL_Surface* screen, const char* text);
