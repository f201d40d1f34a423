#pragma once
// The game's lettering: a 5x7 capital font for every word on screen, and a bold 7x11 set
// of numerals for the score displays. Glyphs are drawn in code, one string per row.
#include "Canvas.h"
#include "shell/FontSheet.h"

#include <string>

namespace font {

constexpr int kGlyphWidth = fontsheet::kGlyphWidth;
constexpr int kGlyphHeight = fontsheet::kGlyphHeight;
constexpr int kNumeralWidth = 7;
constexpr int kNumeralHeight = 11;

// Characters beyond ASCII letters and digits: the four arrow keys, at the codes the game's
// font picture gives them.
constexpr char kArrowUp = fontsheet::kArrowUp;
constexpr char kArrowDown = fontsheet::kArrowDown;
constexpr char kArrowLeft = fontsheet::kArrowLeft;
constexpr char kArrowRight = fontsheet::kArrowRight;

// Width of text at the given scale, with one scaled column between glyphs.
int textWidth(const std::string& text, int scale = 1);
void drawText(Canvas& canvas, int x, int y, const std::string& text, Rgb colour, int scale = 1);
void drawNumeral(Canvas& canvas, int x, int y, int digit, Rgb colour);
// Whether the font has a glyph for the character.
bool hasGlyph(char ch);

} // namespace font
