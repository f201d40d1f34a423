#pragma once
// The font picture's layout: one 5 x 7 capital for each character code 0 to 127, in a grid of
// 16 cells across and 8 down, each 6 x 8 pixels with its glyph in the top-left corner. The art
// generator draws it so and the game reads it so. Codes 1 to 4 are the four arrow keys.
namespace fontsheet {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kCellWidth = kGlyphWidth + 1;
constexpr int kCellHeight = kGlyphHeight + 1;
constexpr int kColumns = 16;
constexpr int kRows = 8;
constexpr int kCodes = kColumns * kRows;

constexpr char kArrowUp = '\x01';
constexpr char kArrowDown = '\x02';
constexpr char kArrowLeft = '\x03';
constexpr char kArrowRight = '\x04';

} // namespace fontsheet
