/*
 * Draws a framed plate and centres one line of text on it. drawPlayfieldSign() sizes the plate
 * from the measured text, so the plate has to be painted first and the lettering after it. Colours
 * are mapped to the surface's own pixel format at each call.
 */
#include "shell/PlayfieldSign.h"

#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "sprites/Playfield.h"

namespace {
constexpr int kPadding = 8;
constexpr int kRim = 1;
} // namespace

SignColours signColours(SDL_Surface* screen) {
    const SDL_PixelFormat* format = screen->format;
    // The order must follow the fields of SignColours: rim, plate, ink, bright, dim.
    return {SDL_MapRGB(format, 120, 136, 160), SDL_MapRGB(format, 28, 34, 48),
            SDL_MapRGB(format, 255, 214, 96), SDL_MapRGB(format, 255, 255, 255),
            SDL_MapRGB(format, 150, 162, 186)};
}

void drawPlate(SDL_Surface* screen, const SDL_Rect& area) {
    const SignColours colours = signColours(screen);
    SDL_Rect outer = area;
    SDL_FillRect(screen, &outer, colours.rim);
    // Worked out from area, not outer, which SDL 1.2 may have clipped.
    SDL_Rect inner = {static_cast<Sint16>(area.x + kRim), static_cast<Sint16>(area.y + kRim),
                      static_cast<Uint16>(area.w - 2 * kRim),
                      static_cast<Uint16>(area.h - 2 * kRim)};
    SDL_FillRect(screen, &inner, colours.plate);
}

void drawPlayfieldSign(SDL_Surface* screen, const std::string& text, int centreY, int scale) {
    // Grows with the lettering: 4 pixels at scale 1, 8 at scale 2.
    const int padding = kPadding * scale / 2;
    const int width = textWidth(text, scale) + 2 * padding;
    const int height = fontsheet::kGlyphHeight * scale + 2 * padding;
    const int left = kPlayfieldLeft + (kPlayfieldWidth - width) / 2;
    const int top = centreY - height / 2;
    drawPlate(screen, {static_cast<Sint16>(left), static_cast<Sint16>(top),
                       static_cast<Uint16>(width), static_cast<Uint16>(height)});
    drawText(screen, left + padding, top + padding, text, signColours(screen).ink, scale);
}
