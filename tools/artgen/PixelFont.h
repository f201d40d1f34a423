#pragma once
// The game's lettering: a 5x7 capital font for every word on screen, and a bold 7x11 set
// of numerals for the score displays. Glyphs are drawn in code, one string per row.
#include "Canvas.h"

#include <string>

namespace font {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kNumeralWidth = 7;
constexpr int kNumeralHeight = 11;

// Characters beyond ASCII letters and digits: the four arrow keys.
constexpr char kArrowUp = '\x01';
constexpr char kArrowDown = '\x02';
constexpr char kArrowLeft = '\x03';
constexpr char kArrowRight = '\x04';

// Width of text at the given scale, with one scaled column between glyphs.
int textWidth(const std::string& text, int scale = 1);
void drawText(Canvas& canvas, int x, int y, const std::string& text, Rgb colour, int scale = 1);
void drawNumeral(Canvas& canvas, int x, int y, int digit, Rgb colour);

} // namespace font
