#pragma once
#include <SDL.h>

// Draws the small "PAUSED" sign over the middle of the playfield and shows it. It is drawn
// once when the game stops; the next frame's white fill wipes it.
void drawPauseSign(SDL_Surface* screen);
