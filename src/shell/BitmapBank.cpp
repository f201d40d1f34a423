// The picture bank: loaded once, converted to the display format, recoloured per mission.
#include "shell/BitmapBank.h"

#include "platform/Host.h"
#include "shell/DataFolder.h"
#include "shell/Screen.h"

#include <cstdio>

namespace {
SDL_Surface* bitmaps[picture::kCount] = {};
// The colour that currently stands where the artwork has its mission-coloured areas.
Uint32 tint = 0;

// The artwork marks its mission-coloured areas in this grey, and transparency in magenta.
constexpr Uint8 kTintGrey = 172;
constexpr Uint8 kKeyRed = 255, kKeyGreen = 0, kKeyBlue = 255;

// Positions are 1/256 pixel in 32 bits, so a side of millions of pixels overflows them. No
// picture of a 320 x 240 game comes near this; a larger one is refused as broken data.
constexpr int kLargestPictureSide = 4096;
constexpr Uint8 kOpaque = 255;

const char* const kDamagedDataAdvice =
    "reinstall the game or rebuild its data (the gamedata build target)";

// Missing from a data folder means the data lost a file (the installed launcher always
// starts the game in its data folder); missing elsewhere means the wrong folder.
void reportMissing(const char* path) {
    if (isInDataFolder())
        std::fprintf(stderr, "rotorstorm: the picture %s is missing from the game's data; %s\n",
                     fullPathOf(path).c_str(), kDamagedDataAdvice);
    else
        std::fprintf(stderr,
                     "rotorstorm: the picture %s is missing; start the game from the folder "
                     "that holds gfx/ and sfx/\n",
                     fullPathOf(path).c_str());
}

void reportDamaged(const char* path, const char* reason) {
    std::fprintf(stderr,
                 "rotorstorm: the picture %s is damaged or not a BMP file the game can read "
                 "(%s); %s\n",
                 fullPathOf(path).c_str(), reason, kDamagedDataAdvice);
}

void reportTooLarge(const char* path, const SDL_Surface* picture) {
    std::fprintf(stderr,
                 "rotorstorm: the picture %s is %d x %d pixels, over the game's limit of %d "
                 "pixels a side; %s\n",
                 fullPathOf(path).c_str(), picture->w, picture->h, kLargestPictureSide,
                 kDamagedDataAdvice);
}

// The game draws through a 16-bit screen with a colour key; an alpha channel is lost in
// the conversion and its see-through pixels come out as solid boxes.
void warnAboutSeeThroughPixels(const char* path) {
    std::fprintf(stderr,
                 "rotorstorm: the picture %s has see-through pixels (an alpha channel), which "
                 "the game draws solid; it uses magenta (255, 0, 255) for transparency\n",
                 fullPathOf(path).c_str());
}

// Not just an alpha mask: SDL gives every 32-bit BMP one, opaque throughout when the file
// has no alpha of its own.
bool hasSeeThroughPixels(SDL_Surface* picture) {
    if (!picture->format->Amask)
        return false;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            Uint8 red, green, blue, alpha;
            SDL_GetRGBA(getPixel(picture, x, y), picture->format, &red, &green, &blue, &alpha);
            if (alpha != kOpaque)
                return true;
        }
    return false;
}

} // namespace

SDL_Surface* readPicture(const char* path, PictureWarnings warnings) {
    if (isMissing(path)) {
        reportMissing(path);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFile(path, "rb");
    SDL_Surface* loaded = source ? SDL_LoadBMP_RW(source, 1) : nullptr;
    if (!loaded) {
        reportDamaged(path, SDL_GetError());
        return nullptr;
    }
    if (loaded->w > kLargestPictureSide || loaded->h > kLargestPictureSide) {
        reportTooLarge(path, loaded);
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    if (warnings == PictureWarnings::Say && hasSeeThroughPixels(loaded))
        warnAboutSeeThroughPixels(path);
    return loaded;
}

bool loadBitmap(int index, const char* path, bool keyed) {
    SDL_Surface* loaded = readPicture(path, PictureWarnings::Say);
    if (!loaded)
        return false;
    SDL_PixelFormat* format = getDisplay()->format;
    // Converted once here so that every blit in play is a same-format copy.
    SDL_Surface* converted = SDL_ConvertSurface(loaded, format, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        std::fprintf(stderr, "rotorstorm: no memory to convert the picture %s (%s)\n",
                     fullPathOf(path).c_str(), SDL_GetError());
        return false;
    }
    bitmaps[index] = converted;
    // No RLE acceleration: the collision test and the recolouring read the pixels directly.
    if (keyed)
        SDL_SetColorKey(bitmaps[index], SDL_SRCCOLORKEY,
                        SDL_MapRGB(format, kKeyRed, kKeyGreen, kKeyBlue));
    return true;
}

namespace {
bool loadRange(int first, int end) {
    for (int index = first; index < end; ++index) {
        if (!loadBitmap(index, picture::kFiles[index].path, picture::kFiles[index].keyed))
            return false;
        platform::host().loadingStep();
    }
    return true;
}
} // namespace

bool loadBitmaps() {
    if (!loadRange(0, picture::kGameCount))
        return false;
    tint = SDL_MapRGB(getDisplay()->format, kTintGrey, kTintGrey, kTintGrey);
    return true;
}

bool loadExtraPictures() {
    return loadRange(picture::kGameCount, picture::kCount);
}

bool hasExtraPictures() {
    return bitmaps[picture::kGameCount] != nullptr;
}

bool reloadPictures() {
    const bool withExtras = hasExtraPictures();
    freeBitmaps();
    return loadBitmaps() && (!withExtras || loadExtraPictures());
}

SDL_Surface* surfaceOf(int index) {
    return bitmaps[index];
}

// Compared as display pixel values, so every source colour that landed on the tint's
// 16-bit value changes too, in the background and the title as well.
void recolourAll(Uint32 colour) {
    for (SDL_Surface* bitmap : bitmaps)
        if (bitmap)
            replaceColour(bitmap, tint, colour);
    tint = colour;
}

Uint32 getTint() {
    return tint;
}

// The game's own in their order, then whatever extras were loaded: a build without extras frees
// exactly what it loaded.
void freeBitmaps() {
    for (int index = 0; index < picture::kCount; ++index) {
        if (index >= picture::kGameCount && !bitmaps[index])
            continue;
        SDL_FreeSurface(bitmaps[index]);
        bitmaps[index] = nullptr;
    }
}
