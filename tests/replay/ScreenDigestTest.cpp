#include "ScreenDigest.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// A 16-bit surface over our own pixel memory, rows pitchInPixels apart.
SDL_Surface* surfaceOver(std::vector<Uint16>& pixels, int width, int height, int pitchInPixels) {
    return SDL_CreateRGBSurfaceFrom(pixels.data(), width, height, 16, pitchInPixels * 2, 0xf800,
                                    0x07e0, 0x001f, 0);
}

TEST(ScreenDigest, IsFnv1aOverEachPixelValueLowByteFirst) {
    // Worked out independently: FNV-1a 64 over the bytes 34 12 cd ab.
    std::vector<Uint16> pixels = {0x1234, 0xabcd};
    SDL_Surface* surface = surfaceOver(pixels, 2, 1, 2);
    EXPECT_EQ(digestText(screenDigest(surface)), "462038d925b18c13");
    SDL_FreeSurface(surface);
}

TEST(ScreenDigest, DependsOnThePixelsNotOnThePitch) {
    std::vector<Uint16> tight = {1, 2, 3, 4, 5, 6};
    // Two rows of three, each followed by two pixels of padding that the digest must skip.
    std::vector<Uint16> padded = {1, 2, 3, 0xdead, 0xbeef, 4, 5, 6, 0xfeed, 0xf00d};
    SDL_Surface* a = surfaceOver(tight, 3, 2, 3);
    SDL_Surface* b = surfaceOver(padded, 3, 2, 5);
    EXPECT_EQ(screenDigest(a), screenDigest(b));
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

TEST(ScreenDigest, ChangesWithOnePixelOrWithTheOrderOfRows) {
    std::vector<Uint16> base = {1, 2, 3, 4, 5, 6};
    std::vector<Uint16> onePixel = {1, 2, 3, 4, 5, 7};
    std::vector<Uint16> rowsSwapped = {4, 5, 6, 1, 2, 3};
    SDL_Surface* a = surfaceOver(base, 3, 2, 3);
    SDL_Surface* b = surfaceOver(onePixel, 3, 2, 3);
    SDL_Surface* c = surfaceOver(rowsSwapped, 3, 2, 3);
    EXPECT_NE(screenDigest(a), screenDigest(b));
    EXPECT_NE(screenDigest(a), screenDigest(c));
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    SDL_FreeSurface(c);
}
} // namespace
