#include "ScreenDigest.h"
#include "TestDisplay.h"

#include "game/Game.h"
#include "game/LivesAndShieldPanel.h"
#include "shell/BitmapBank.h"
#include "shell/HeldButtons.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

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

// What stands in the cover is read from the picture underneath: a change there changes
// nothing, a change anywhere else changes the digest, and with the picture's own pixels in the
// cover the digest is the plain one.
TEST(ScreenDigest, UnderACoverReadsThePictureThereAndTheScreenElsewhere) {
    std::vector<Uint16> picture = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<Uint16> screen = picture;
    SDL_Surface* underneath = surfaceOver(picture, 4, 2, 4);
    SDL_Surface* shown = surfaceOver(screen, 4, 2, 4);
    const SDL_Rect cover = {1, 0, 2, 1}; // the pixels 2 and 3
    const uint64_t plain = screenDigest(shown);
    EXPECT_EQ(screenDigestUnder(shown, cover, underneath), plain);

    screen[1] = 0x7e7e;
    screen[2] = 0x4242;
    EXPECT_EQ(screenDigestUnder(shown, cover, underneath), plain) << "drawn over in the cover";
    EXPECT_NE(screenDigest(shown), plain);
    for (int outside : {0, 3, 4, 5, 6, 7}) {
        std::vector<Uint16> changed = screen;
        changed[outside] ^= 1;
        SDL_Surface* other = surfaceOver(changed, 4, 2, 4);
        EXPECT_NE(screenDigestUnder(other, cover, underneath), plain) << outside;
        SDL_FreeSurface(other);
    }
    SDL_FreeSurface(shown);
    SDL_FreeSurface(underneath);
}

// An area's digest is the digest of a picture holding just its pixels.
TEST(ScreenDigest, OfAnAreaIsOfItsPixelsAlone) {
    std::vector<Uint16> screen = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<Uint16> middleColumn = {2, 5, 8};
    SDL_Surface* whole = surfaceOver(screen, 3, 3, 3);
    SDL_Surface* column = surfaceOver(middleColumn, 1, 3, 1);
    const SDL_Rect area = {1, 0, 1, 3};
    EXPECT_EQ(areaDigest(whole, area), screenDigest(column));
    screen[0] = 0x7777; // outside the area
    EXPECT_EQ(areaDigest(whole, area), screenDigest(column));
    screen[4] = 0x7777; // inside it
    EXPECT_NE(areaDigest(whole, area), screenDigest(column));
    SDL_FreeSurface(whole);
    SDL_FreeSurface(column);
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
// The replay's frame digests, on the game's own screen: with the lives and shield drawn, the
// digest is that of the same screen with the background picture painted back over their
// plate, and every other pixel (playfield, right-hand panel, the rest of the left one) still
// counts.
TEST(ScreenDigest, OfTheGameLeavesOutTheLivesAndShieldPlateAndNothingElse) {
    loadTestBitmaps();
    HeldButtons noButtons;
    setButtonSource(&noButtons);
    setLivesPlateShown(true);
    startGame();
    runFrame();
    runFrame(); // the mission has started and painted the panels
    SDL_Surface* screen = getDisplay();
    SDL_Surface* background = surfaceOf(picture::kBackground);
    const SDL_Rect plate = LivesAndShieldPanel::area();
    ASSERT_NE(areaDigest(screen, plate), areaDigest(background, plate)) << "the plate is shown";

    const uint64_t digest = screenDigestUnder(screen, plate, background);
    SDL_Rect from = plate, to = plate;
    SDL_BlitSurface(background, &from, screen, &to);
    EXPECT_EQ(screenDigest(screen), digest) << "as if the plate had never been drawn";

    struct Point {
        int x, y;
        bool counts;
    };
    const int right = plate.x + plate.w - 1, bottom = plate.y + plate.h - 1;
    const Point points[] = {
        // The playfield.
        {64, 0, true},
        {255, 239, true},
        {160, 120, true},
        // The right-hand panel.
        {256, 0, true},
        {319, 239, true},
        // The left-hand panel, and right beside the plate.
        {0, 0, true},
        {63, 239, true},
        {plate.x - 1, plate.y, true},
        {right + 1, bottom, true},
        {plate.x, plate.y - 1, true},
        {right, bottom + 1, true},
        // The plate itself.
        {plate.x, plate.y, false},
        {right, bottom, false},
    };
    for (const Point& p : points) {
        const Uint32 was = getPixel(screen, p.x, p.y);
        putPixel(screen, p.x, p.y, was ^ 0x0821);
        EXPECT_EQ(screenDigestUnder(screen, plate, background) != digest, p.counts)
            << p.x << "," << p.y;
        putPixel(screen, p.x, p.y, was);
    }
    endGame();
    setButtonSource(nullptr);
}

} // namespace
