#pragma once
// What the window itself shows, as opposed to the screen surface the game draws into: under
// the SDL 1.2 layer over SDL 2 that is the SDL 2 window's own surface, which the dummy video
// driver keeps in memory. The classic library has no such thing to read.
#include "platform/SdlLayer.h"

#include <SDL.h>
#include <optional>

// The colour the window shows at (x, y) of the game's 320 x 240 screen, as 0xRRGGBB; nothing
// where the window cannot be read.
std::optional<Uint32> shownColourAt(int x, int y);
// The size of what the window shows, in the desktop's pixels; nothing where it cannot be read.
std::optional<PixelSize> shownSize();
