#pragma once
// The game's pictures, loaded once in the display format and found by their names
// (shell/Pictures.h).
#include "shell/Pictures.h"

#include <SDL.h>

// Loads the game's own pictures, in the order of their names. Returns false, after one line on
// stderr naming the file by its full path and saying whether it is missing, damaged or too large
// (over 4096 pixels a side), when a picture cannot be loaded. A picture with see-through alpha
// pixels loads, with one line of warning: the game's transparency is magenta.
bool loadBitmaps();
// One picture file as SDL reads it, after the same checks: null, after the line on stderr,
// when it cannot be used. Quiet leaves the warning about see-through pixels to the bank.
enum class PictureWarnings { Say, Quiet };
SDL_Surface* readPicture(const char* path, PictureWarnings warnings);
bool loadBitmap(int index, const char* path, bool keyed);
// The pictures of what a platform adds around the game (the font, the lives' plate, the title's
// foot), after the game's own; only where the platform offers what shows them.
bool loadExtraPictures();
bool hasExtraPictures();
// Every picture loaded again as it comes from its file, the extras too if they were loaded:
// another game starts with the colours of the first mission.
bool reloadPictures();
SDL_Surface* surfaceOf(int index);
// Replaces the current tint by colour (a display pixel value) in every picture.
void recolourAll(Uint32 colour);
Uint32 getTint();
// The game's own in their order, then the extras that were loaded.
void freeBitmaps();
