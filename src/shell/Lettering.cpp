/*
 * Draws text by painting a square for each inked pixel of the font picture, and cuts or wraps text
 * to a width in pixels. Centred and outlined lettering are both made of drawText() calls. The
 * measuring rests on textWidth(), which must use the same step per character as drawText(), or
 * centring and wrapping would no longer match what is drawn.
 */
#include "shell/Lettering.h"

#include "shell/BitmapBank.h"
#include "shell/FontSheet.h"
#include "shell/Screen.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {
using namespace fontsheet;

void fill(SDL_Surface* screen, int x, int y, int size, Uint32 colour) {
    // A local rectangle, because SDL 1.2 writes the clipped area back into it; the clipping also
    // lets text run off the edge.
    SDL_Rect square = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(size),
                       static_cast<Uint16>(size)};
    SDL_FillRect(screen, &square, colour);
}

// The font is read from its picture at every use: the bank loads it again with every game.
void drawGlyph(SDL_Surface* screen, SDL_Surface* font, int code, int left, int top, Uint32 colour,
               int scale) {
    const int cellX = code % kColumns * kCellWidth, cellY = code / kColumns * kCellHeight;
    for (int row = 0; row < kGlyphHeight; ++row)
        for (int column = 0; column < kGlyphWidth; ++column)
            if (!isColourKey(font, cellX + column, cellY + row))
                fill(screen, left + column * scale, top + row * scale, scale, colour);
}
} // namespace

int textWidth(const std::string& text, int scale) {
    // Three characters at scale 2 take (3 * 6 - 1) * 2 = 34 pixels. Empty text needs its own case,
    // or the missing gap would make the width negative.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * kCellWidth - 1) * scale;
}

void drawText(SDL_Surface* screen, int x, int y, const std::string& text, Uint32 colour,
              int scale) {
    SDL_Surface* font = surfaceOf(picture::kFont);
    if (!font)
        return;
    for (char ch : text) {
        // The cast keeps bytes above 127 from turning negative, so checking the upper bound is
        // enough.
        const int code = std::toupper(static_cast<unsigned char>(ch));
        if (code < kCodes)
            drawGlyph(screen, font, code, x, y, colour, scale);
        x += kCellWidth * scale;
    }
}

void drawCentredText(SDL_Surface* screen, int centreX, int y, const std::string& text,
                     Uint32 colour, int scale) {
    drawText(screen, centreX - textWidth(text, scale) / 2, y, text, colour, scale);
}

// The shadow lies scale pixels down and right of the face; the rim is both grown by a pixel.
void drawOutlinedText(SDL_Surface* screen, int x, int y, const std::string& text, Uint32 face,
                      Uint32 rim, int scale) {
    const int faceX = x + 1, faceY = y + 1;
    // Both rims are finished before the face is drawn, since the shadow's rim would otherwise
    // paint over it.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            drawText(screen, faceX + dx, faceY + dy, text, rim, scale);
            drawText(screen, faceX + scale + dx, faceY + scale + dy, text, rim, scale);
        }
    drawText(screen, faceX, faceY, text, face, scale);
}

int outlinedWidth(const std::string& text, int scale) {
    return textWidth(text, scale) + 2 + scale;
}

namespace {
constexpr const char* kCut = "..";

// The longest start of text, ending in "..", that is no wider than width.
std::string cutToWidth(const std::string& text, int width, int scale) {
    std::string cut = text;
    // With room for four characters, "HELLO" becomes "HE..". When nothing fits, ".." comes back
    // even if it is wider than width.
    while (!cut.empty() && textWidth(cut + kCut, scale) > width)
        cut.pop_back();
    return cut + kCut;
}
} // namespace

std::string shortened(const std::string& text, int width, int scale) {
    return textWidth(text, scale) <= width ? text : cutToWidth(text, width, scale);
}

std::vector<std::string> wrapped(const std::string& text, int width, int maxLines, int scale) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // An empty line takes any word, however long, so that no empty line is pushed; shortened()
        // trims it below.
        if (line.empty() || textWidth(longer, scale) <= width) {
            line = longer;
            continue;
        }
        lines.push_back(line);
        line = word;
    }
    if (!line.empty())
        lines.push_back(line);
    const bool cut = static_cast<int>(lines.size()) > maxLines;
    if (cut)
        lines.resize(maxLines);
    for (std::string& each : lines)
        each = shortened(each, width, scale); // a word longer than a line
    // Marks the dropped lines even where the last one fits. One that already ends in a cut comes
    // out the same.
    if (cut && !lines.empty())
        lines.back() = cutToWidth(lines.back(), width, scale);
    return lines;
}
