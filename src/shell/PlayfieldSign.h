#pragma once
#include <SDL.h>
#include <string>

// The signs drawn over the playfield around the game - "PAUSED", "PRESS START", the initials,
// the score table - on a gunmetal plate with a light rim and warm lettering, like the game's
// own banners. They go on the screen surface and the caller shows them; the next frame's
// white fill wipes them.

// The plate's colours on the screen, and its lettering's.
struct SignColours {
    Uint32 rim, plate, ink, bright, dim;
};
SignColours signColours(SDL_Surface* screen);

// A plate with its rim filling area.
void drawPlate(SDL_Surface* screen, const SDL_Rect& area);

// A one-line sign across the middle of the playfield. centreY: the row it is centred on. The
// lettering is large unless said otherwise (scale 1: the font's own size).
void drawPlayfieldSign(SDL_Surface* screen, const std::string& text, int centreY, int scale = 2);

// The pause sign stands in the middle; the offer of another game below it, so that pausing
// while it is up leaves both readable.
constexpr int kPauseSignY = 120;
constexpr int kAnotherGameSignY = 168;
