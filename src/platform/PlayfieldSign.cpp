/*
 * Paints a short text as a framed plate, centred across the playfield, straight onto the surface
 * it is given. The plate is measured from the text's length first, then filled, and the letters go
 * on top, looked up one by one in a small built-in font. Nothing is kept between calls, and the
 * surface is not shown here.
 */
#include "platform/PlayfieldSign.h"

#include "sprites/Playfield.h"

#include <cstring>

namespace {
// The letters of the signs in a 5 x 7 pixel font, one string per row; a space is a gap.
constexpr int kGlyphWidth = 5, kGlyphHeight = 7;
// Each row needs exactly kGlyphWidth characters and each glyph kGlyphHeight rows: drawLetter
// indexes them all without checking.
struct Glyph {
    char letter;
    const char* rows[kGlyphHeight];
};
constexpr Glyph kGlyphs[] = {
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
};

constexpr int kScale = 2;     // each font pixel is 2 x 2 screen pixels
constexpr int kLetterGap = 1; // font pixels between letters
constexpr int kPadding = 8;
constexpr int kRim = 1;

// Null for a space and for any character the table lacks, lower case included; the caller then
// leaves a gap.
const Glyph* glyphOf(char letter) {
    for (const Glyph& glyph : kGlyphs)
        if (glyph.letter == letter)
            return &glyph;
    return nullptr;
}

void fill(SDL_Surface* screen, int x, int y, int w, int h, Uint32 colour) {
    // The casts narrow to 16 bits, so a negative width or height would wrap to a huge one.
    SDL_Rect area = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                     static_cast<Uint16>(h)};
    SDL_FillRect(screen, &area, colour);
}

void drawLetter(SDL_Surface* screen, const Glyph& glyph, int left, int top, Uint32 colour) {
    for (int row = 0; row < kGlyphHeight; ++row)
        for (int column = 0; column < kGlyphWidth; ++column)
            if (glyph.rows[row][column] == '#')
                fill(screen, left + column * kScale, top + row * kScale, kScale, kScale, colour);
}
} // namespace

void drawPlayfieldSign(SDL_Surface* screen, const char* text, int centreY) {
    const int letters = static_cast<int>(std::strlen(text));
    // The last letter has no gap after it. "PAUSED" gives (6 * 6 - 1) * 2 = 70 pixels, and a plate
    // 86 wide and 30 high.
    const int textWidth = (letters * (kGlyphWidth + kLetterGap) - kLetterGap) * kScale;
    const int textHeight = kGlyphHeight * kScale;
    const int width = textWidth + 2 * kPadding;
    const int height = textHeight + 2 * kPadding;
    const int left = kPlayfieldLeft + (kPlayfieldWidth - width) / 2;
    const int top = centreY - height / 2;

    // A gunmetal plate with a light rim and warm lettering, like the game's own banners.
    fill(screen, left, top, width, height, SDL_MapRGB(screen->format, 120, 136, 160));
    // Drawn over the first fill, one pixel in on every side, so what remains of that fill is the
    // rim.
    fill(screen, left + kRim, top + kRim, width - 2 * kRim, height - 2 * kRim,
         SDL_MapRGB(screen->format, 28, 34, 48));
    const Uint32 ink = SDL_MapRGB(screen->format, 255, 214, 96);
    int x = left + kPadding;
    for (const char* letter = text; *letter; ++letter) {
        if (const Glyph* glyph = glyphOf(*letter))
            drawLetter(screen, *glyph, x, top + kPadding, ink);
        // Advances 12 pixels even when nothing was drawn, in step with textWidth, which counts
        // every character.
        x += (kGlyphWidth + kLetterGap) * kScale;
    }
}
