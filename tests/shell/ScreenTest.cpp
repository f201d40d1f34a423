/*
 * Exercises the pixel helpers on 5 by 4 software surfaces and the opening of the display. The
 * parameterised tests run once for each pixel size, with the values to write and to expect coming
 * from one table. Many checks read with getPixel what putPixel wrote, so an error shared by both
 * could cancel out; the byte snapshots and the byte order test look at raw memory instead.
 */
#include "shell/Screen.h"

#include "TestDisplay.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The zero masks leave the channel layout to SDL. The returned pointer owns the surface and frees
// it at the end of the test.
SurfacePtr makeSurface(int bitsPerPixel, int w = 5, int h = 4) {
    return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bitsPerPixel, 0, 0, 0, 0),
                      &SDL_FreeSurface);
}

// Copies pitch times height bytes, so any padding at the row ends is compared too and a write that
// strays into it shows.
std::vector<Uint8> pixelBytes(const SDL_Surface* surface) {
    const Uint8* first = static_cast<const Uint8*>(surface->pixels);
    return std::vector<Uint8>(first, first + surface->pitch * surface->h);
}

struct PixelSize {
    int bitsPerPixel;
    Uint32 written;  // what putPixel is given
    Uint32 readBack; // what a surface of that size can hold of it
};
// GoogleTest finds this through the namespace of PixelSize, so it must stay beside the type;
// failures then name the size instead of dumping bytes.
void PrintTo(const PixelSize& size, std::ostream* out) {
    *out << size.bitsPerPixel << "-bit";
}

class PixelHelpersBySize : public ::testing::TestWithParam<PixelSize> {};

TEST_P(PixelHelpersBySize, KeepsOnlyThePixelSizesLowBitsAndTouchesOnlyThatPixel) {
    const PixelSize size = GetParam();
    SurfacePtr surface = makeSurface(size.bitsPerPixel);
    ASSERT_TRUE(surface);
    ASSERT_EQ(surface->format->BytesPerPixel, size.bitsPerPixel / 8);
    std::memset(surface->pixels, 0, surface->pitch * surface->h);

    // Pixel (3, 2) has neighbours on all sides, so a write that is too wide or on the wrong row
    // changes a pixel that the loop below expects to be 0.
    putPixel(surface.get(), 3, 2, size.written);

    EXPECT_EQ(getPixel(surface.get(), 3, 2), size.readBack);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (x != 3 || y != 2) {
                EXPECT_EQ(getPixel(surface.get(), x, y), 0u) << x << "," << y;
            }
}

TEST_P(PixelHelpersBySize, IgnoresWritesAndReadsZeroOutsideTheSurface) {
    SurfacePtr surface = makeSurface(GetParam().bitsPerPixel);
    // The fill is not zero, so a read that reached the surface's memory could not pass for the 0
    // expected outside.
    std::memset(surface->pixels, 0xAB, surface->pitch * surface->h);
    const std::vector<Uint8> before = pixelBytes(surface.get());
    const int w = surface->w, h = surface->h;
    // Unchecked, some of these would still land inside the pixel memory: (w + 7, 1) is x 12 in a
    // row of 5, which runs on into a later row. Only the byte comparison at the end catches such a
    // write.
    const int outside[][2] = {{-1, 0}, {0, -1}, {w, 0}, {0, h}, {w, h}, {-1, -1}, {w + 7, 1}};

    for (const auto& point : outside) {
        putPixel(surface.get(), point[0], point[1], 0x12345678);
        EXPECT_EQ(getPixel(surface.get(), point[0], point[1]), 0u) << point[0] << "," << point[1];
    }
    EXPECT_EQ(pixelBytes(surface.get()), before);
}

TEST_P(PixelHelpersBySize, ReplaceColourChangesExactlyThePixelsOfThatValue) {
    // The search value must be what the surface can hold: at 8 bits a pixel reads 0x78, never
    // 0x12345678. The other two values fit in 8 bits, so they read back whole at each size.
    const Uint32 from = GetParam().readBack, other = 0x5A, to = 0x21;
    SurfacePtr surface = makeSurface(GetParam().bitsPerPixel);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            putPixel(surface.get(), x, y, (x + y) % 2 ? from : other);

    replaceColour(surface.get(), from, to);

    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            EXPECT_EQ(getPixel(surface.get(), x, y), (x + y) % 2 ? to : other) << x << "," << y;
}

// A surface over caller memory may start at an odd address and have an odd pitch; the
// helpers must not assume its pixels are aligned (the sanitizer build checks every access).
TEST_P(PixelHelpersBySize, WorkOnSurfacesOverUnalignedMemory) {
    const PixelSize size = GetParam();
    const int w = 5, h = 4, bytes = size.bitsPerPixel / 8, pitch = w * bytes + 1;
    // Shifting a 32-bit value by 32 is undefined, so four-byte pixels get their mask directly. For
    // 16 bits the shift gives 0xFFFF.
    const Uint32 lowBits = bytes == 4 ? 0xFFFFFFFFu : (1u << size.bitsPerPixel) - 1;
    std::vector<Uint8> memory(1 + pitch * h, 0);
    // SDL does not free memory passed in this way. The vector is declared first and so outlives
    // the surface.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceFrom(memory.data() + 1, w, h, size.bitsPerPixel, pitch, 0, 0, 0, 0),
        &SDL_FreeSurface);
    ASSERT_TRUE(surface);

    // Each pixel gets its own value, from written down to written - 19, so pixels that overlap or
    // swap places are noticed.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            putPixel(surface.get(), x, y, size.written - static_cast<Uint32>(x + y * w));

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(getPixel(surface.get(), x, y),
                      (size.written - static_cast<Uint32>(x + y * w)) & lowBits)
                << x << "," << y;
    EXPECT_EQ(memory[0], 0) << "wrote before the surface";
}

INSTANTIATE_TEST_SUITE_P(
    AllPixelSizes, PixelHelpersBySize,
    ::testing::Values(PixelSize{8, 0x12345678, 0x78}, PixelSize{16, 0x12345678, 0x5678},
                      PixelSize{24, 0x12345678, 0x345678}, PixelSize{32, 0x12345678, 0x12345678}),
    [](const auto& info) { return std::to_string(info.param.bitsPerPixel) + "bit"; });

TEST(PixelHelpers, ThreeBytePixelsLieInMemoryLowByteFirst) {
    SurfacePtr surface = makeSurface(24);
    putPixel(surface.get(), 1, 1, 0xA1B2C3);
    // Steps down one row by the pitch, which may include padding, then over one pixel of 3 bytes.
    const Uint8* at = static_cast<Uint8*>(surface->pixels) + surface->pitch + 3;
    EXPECT_EQ(at[0], 0xC3);
    EXPECT_EQ(at[1], 0xB2);
    EXPECT_EQ(at[2], 0xA1);
}

TEST(PixelHelpers, ReplacingAColourByItselfLeavesTheSurfaceAlone) {
    SurfacePtr surface = makeSurface(16);
    // The value 31 occurs once, at (1, 0), so the replacement below does have a pixel to match.
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            putPixel(surface.get(), x, y, x * 31 + y);
    const std::vector<Uint8> before = pixelBytes(surface.get());
    replaceColour(surface.get(), 31, 31);
    EXPECT_EQ(pixelBytes(surface.get()), before);
}

// getPixel gives 0 outside the surface, so a point there equals a key of 0 and no other key.
TEST(PixelHelpers, PointsOutsideCountAsColourKeyOnlyWhenTheKeyIsZero) {
    SurfacePtr surface = makeSurface(16);
    std::memset(surface->pixels, 0, surface->pitch * surface->h);
    putPixel(surface.get(), 0, 0, 0xF81F);

    SDL_SetColorKey(surface.get(), SDL_SRCCOLORKEY, 0xF81F);
    EXPECT_TRUE(isColourKey(surface.get(), 0, 0));
    EXPECT_FALSE(isColourKey(surface.get(), 1, 0));
    EXPECT_FALSE(isColourKey(surface.get(), -1, 0));

    SDL_SetColorKey(surface.get(), SDL_SRCCOLORKEY, 0);
    EXPECT_TRUE(isColourKey(surface.get(), surface->w, 0));
    EXPECT_TRUE(isColourKey(surface.get(), 1, 0));
}

TEST(Screen, OpensA320By240SixteenBitSoftwareDisplay) {
    SDL_Surface* display = openTestDisplay();
    ASSERT_EQ(display, getDisplay());
    EXPECT_EQ(display->w, kScreenWidth);
    EXPECT_EQ(display->h, kScreenHeight);
    EXPECT_EQ(display->format->BitsPerPixel, kScreenDepth);
}

} // namespace
