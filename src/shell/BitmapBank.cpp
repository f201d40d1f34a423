// The picture bank: loaded once, converted to the display format, recoloured per mission.
#include "shell/BitmapBank.h"

#include "shell/Screen.h"

#include <cstdio>

namespace {
SDL_Surface* bitmaps[kBitmapCount] = {};
// The colour that currently stands where the artwork has its mission-coloured areas.
Uint32 tint = 0;

// The artwork marks its mission-coloured areas in this grey, and transparency in magenta.
constexpr Uint8 kTintGrey = 172;
constexpr Uint8 kKeyRed = 255, kKeyGreen = 0, kKeyBlue = 255;

void reportUnloadable(const char* path) {
    std::fprintf(stderr,
                 "rotorstorm: cannot load the picture %s (%s); start the game from the "
                 "folder that holds gfx/ and sfx/\n",
                 path, SDL_GetError());
}
} // namespace

bool loadBitmap(int index, const char* path, bool keyed) {
    SDL_RWops* source = SDL_RWFromFile(path, "rb");
    SDL_Surface* loaded = source ? SDL_LoadBMP_RW(source, 1) : nullptr;
    if (!loaded) {
        reportUnloadable(path);
        return false;
    }
    SDL_PixelFormat* format = getDisplay()->format;
    // Converted once here so that every blit in play is a same-format copy.
    bitmaps[index] = SDL_ConvertSurface(loaded, format, 0);
    SDL_FreeSurface(loaded);
    if (!bitmaps[index]) {
        reportUnloadable(path);
        return false;
    }
    // No RLE acceleration: the collision test and the recolouring read the pixels directly.
    if (keyed)
        SDL_SetColorKey(bitmaps[index], SDL_SRCCOLORKEY,
                        SDL_MapRGB(format, kKeyRed, kKeyGreen, kKeyBlue));
    return true;
}

bool loadBitmaps() {
    for (int index = 0; index < kBitmapCount; ++index)
        if (!loadBitmap(index, kBitmapFiles[index].path, kBitmapFiles[index].keyed))
            return false;
    tint = SDL_MapRGB(getDisplay()->format, kTintGrey, kTintGrey, kTintGrey);
    return true;
}

SDL_Surface* surfaceOf(int index) {
    return bitmaps[index];
}

// Compared as display pixel values, so every source colour that landed on the tint's
// 16-bit value changes too, in the background and the title as well.
void recolourAll(Uint32 colour) {
    for (SDL_Surface* bitmap : bitmaps)
        replaceColour(bitmap, tint, colour);
    tint = colour;
}

Uint32 getTint() {
    return tint;
}

void freeBitmaps() {
    for (SDL_Surface*& bitmap : bitmaps) {
        SDL_FreeSurface(bitmap);
        bitmap = nullptr;
    }
}
