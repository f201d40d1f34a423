#pragma once
// Words on the screen in the game's own capitals (the font picture): the signs, menus and
// tables around the game. Each font pixel becomes a scale x scale square of one colour.
#include <SDL.h>
#include <string>
#include <vector>

// How wide the text is on the screen: six font columns a character, less the gap after the last.
int textWidth(const std::string& text, int scale = 1);
// Draws text with its top-left corner at x, y. Small letters are drawn as capitals; a
// character the font lacks leaves a gap.
void drawText(SDL_Surface* screen, int x, int y, const std::string& text, Uint32 colour,
              int scale = 1);
// The same, centred on the column centreX.
void drawCentredText(SDL_Surface* screen, int centreX, int y, const std::string& text,
                     Uint32 colour, int scale = 1);
// Lettering as the title's: a face with a drop shadow, both rimmed a pixel all round, in a box
// whose top-left corner is x, y and whose width is outlinedWidth().
void drawOutlinedText(SDL_Surface* screen, int x, int y, const std::string& text, Uint32 face,
                      Uint32 rim, int scale);
int outlinedWidth(const std::string& text, int scale);

// Text that fits a width: as it is, or cut and ended with "..".
std::string shortened(const std::string& text, int width, int scale = 1);
// Text broken at its spaces into lines no wider than width, at most maxLines of them; what does
// not fit is cut, the last line ending with "..".
std::vector<std::string> wrapped(const std::string& text, int width, int maxLines, int scale = 1);
