#pragma once
#include <SDL.h>

// Draws a small sign - "PAUSED", "PRESS START" - over the middle of the playfield, on the
// screen surface; the caller shows it. The sign is the platform's, not the game's: the next
// frame's white fill wipes it.
// centreY: the row the sign is centred on.
void drawPlayfieldSign(SDL_Surface* screen, const char* text, int centreY);

// The pause sign stands in the middle; the offer of another game below it, so that pausing
// while it is up leaves both readable.
constexpr int kPauseSignY = 120;
constexpr int kAnotherGameSignY = 168;
