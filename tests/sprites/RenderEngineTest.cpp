/*
 * Draws through render engines onto the test display and reads the pixels back to see where a
 * picture landed. The display is filled with white first, so an untouched pixel is recognisable.
 * Other tests cover when draw() refuses, that an engine keeps its first owner, and how the single
 * and the list engine select bank pictures.
 */
#include "SpriteFixtures.h"

#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "sprites/render/BitmapListRenderEngine.h"
#include "sprites/render/BitmapRenderEngine.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRow = 100;
constexpr int kPictureHeight = 3;

// A picture whose every column has its own pixel value, so the screen shows which column
// of the picture landed where.
SurfacePtr numberedColumns(int width) {
    SurfacePtr picture = makeKeyedPicture(width, kPictureHeight, 0);
    // Blue rises by 8 per column, starting at 8, so neighbours stay distinct even with five bits
    // of blue. This limits the width to 31 columns, since the 32nd would wrap from 256 to 0.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < kPictureHeight; ++y)
            putPixel(picture.get(), x, y, rgb(0, 0, static_cast<Uint8>(8 * (x + 1))));
    return picture;
}

struct ClipCase {
    int x;
    int width;
    bool clipped;
    int firstColumn; // first screen column drawn; the rest follow without a gap
    int lastColumn;  // last screen column drawn, or firstColumn - 1 for nothing
};

TEST(RenderEngineDrawing, ClippingLeavesExactlyThePlayfieldColumnsOfTheFootprint) {
    // The playfield is columns 64 to 255 of a screen 320 wide. At x 40 a picture of 30 columns
    // covers 40 to 69 and clipping leaves 64 to 69; at x 34 it ends at 63, so nothing is left.
    // Unclipped at x 300 the screen edge still cuts it at 319.
    const ClipCase cases[] = {
        {40, 30, true, 64, 69},    {240, 30, true, 240, 255},  {300, 30, true, 300, 299},
        {100, 30, true, 100, 129}, {226, 30, true, 226, 255},  {34, 30, true, 64, 63},
        {40, 30, false, 40, 69},   {240, 30, false, 240, 269}, {300, 30, false, 300, 319},
    };
    SDL_Surface* display = openTestDisplay();
    const Uint32 white = rgb(255, 255, 255);
    for (const ClipCase& c : cases) {
        SDL_FillRect(display, nullptr, white);
        SurfacePtr picture = numberedColumns(c.width);
        GameSprite sprite;
        auto* engine = new PictureRenderEngine(picture.get());
        engine->setClipping(c.clipped);
        sprite.setRenderEngine(engine);
        sprite.setX(c.x);
        sprite.setY(kRow);
        EXPECT_TRUE(engine->draw()) << c.x;

        for (int column = 0; column < kScreenWidth; ++column) {
            const bool drawn = column >= c.firstColumn && column <= c.lastColumn;
            // The expected value comes from the picture's own column, so a picture cut to the
            // right width but starting with the wrong column fails.
            const Uint32 expected = drawn ? getPixel(picture.get(), column - c.x, 0) : white;
            // One extra row above and below shows that the drawing does not spill over vertically.
            for (int row = kRow - 1; row <= kRow + kPictureHeight; ++row) {
                const bool inRows = row >= kRow && row < kRow + kPictureHeight;
                EXPECT_EQ(getPixel(display, column, row), inRows ? expected : white)
                    << "sprite at x " << c.x << (c.clipped ? " clipped" : " unclipped")
                    << ", screen column " << column << ", row " << row;
            }
        }
    }
}

TEST(RenderEngineDrawing, NothingIsDrawnWithoutOwnerOrPicture) {
    SDL_Surface* display = openTestDisplay();
    const Uint32 white = rgb(255, 255, 255);
    SDL_FillRect(display, nullptr, white);
    SurfacePtr picture = numberedColumns(10);
    PictureRenderEngine unbound(picture.get());
    EXPECT_FALSE(unbound.draw()); // at (0, 0) were it drawn

    GameSprite sprite;
    sprite.setRenderEngine(new PictureRenderEngine(nullptr, 10, 10));
    EXPECT_FALSE(sprite.getRenderEngine()->draw());

    BitmapRenderEngine* noBitmap = new BitmapRenderEngine;
    GameSprite other;
    other.setRenderEngine(noBitmap);
    EXPECT_FALSE(noBitmap->draw());
    EXPECT_EQ(noBitmap->getSurface(), nullptr);
    EXPECT_EQ(noBitmap->getWidth(), 0);

    for (int column = 0; column < 20; ++column)
        EXPECT_EQ(getPixel(display, column, 0), white);
}

TEST(RenderEngineDrawing, ASecondAttachIsRefusedAndTheOwnerKept) {
    GameSprite first, second;
    // The engine lives on the stack, so attach() is called directly; the setter would hand
    // ownership to a sprite, which would then delete it.
    BitmapRenderEngine engine;
    EXPECT_TRUE(engine.attach(&first));
    EXPECT_FALSE(engine.attach(&second));
    EXPECT_EQ(engine.getOwner(), &first);
}

TEST(BitmapRenderEngines, ShowTheChosenBankPicture) {
    loadTestBitmaps();
    BitmapRenderEngine* single = new BitmapRenderEngine;
    GameSprite sprite;
    sprite.setRenderEngine(single);
    single->setBitmap(picture::kChopperTiltForward);
    EXPECT_EQ(single->getSurface(), surfaceOf(picture::kChopperTiltForward));
    EXPECT_EQ(sprite.getWidth(), surfaceOf(picture::kChopperTiltForward)->w);
    EXPECT_EQ(sprite.getHeight(), surfaceOf(picture::kChopperTiltForward)->h);
    single->setBitmap(picture::kChopperTiltBack);
    EXPECT_EQ(single->getSurface(), surfaceOf(picture::kChopperTiltBack));

    BitmapListRenderEngine* list = new BitmapListRenderEngine;
    GameSprite listed;
    EXPECT_FALSE(list->draw()); // no owner
    listed.setRenderEngine(list);
    EXPECT_FALSE(list->draw()); // no pictures
    EXPECT_EQ(list->getSurface(), nullptr);
    // The list starts at its first entry, and selectBitmap takes a position in the list, not a
    // bank picture number.
    list->addBitmap(picture::kBackground);
    list->addBitmap(picture::kRocketFrame1);
    EXPECT_EQ(list->getSurface(), surfaceOf(picture::kBackground));
    list->selectBitmap(1);
    EXPECT_EQ(list->getSurface(), surfaceOf(picture::kRocketFrame1));
    EXPECT_EQ(listed.getWidth(), surfaceOf(picture::kRocketFrame1)->w);
    list->selectBitmap(2); // one past the end: ignored
    EXPECT_EQ(list->getSurface(), surfaceOf(picture::kRocketFrame1));
}

TEST(BitmapRenderEngines, TheListEngineAlwaysDrawsUnclipped) {
    SDL_Surface* display = openTestDisplay();
    loadTestBitmaps();
    const Uint32 white = rgb(255, 255, 255);
    // An unkeyed picture (the background), so every one of its pixels lands.
    int unkeyed = 0;
    // The index found here is also the bank number of the picture. The loop relies on the table
    // holding at least one unkeyed entry.
    while (picture::kFiles[unkeyed].keyed)
        ++unkeyed;
    SDL_Surface* picture = surfaceOf(unkeyed);
    bool notWhiteLeftOfPlayfield = false;
    // Drawn at x 10, picture columns 0 to 53 land on screen columns 10 to 63, just left of the
    // playfield. If they were all white, a clipped drawing would look the same there as an
    // unclipped one.
    for (int x = 0; x < 54; ++x)
        notWhiteLeftOfPlayfield |= getPixel(picture, x, 0) != white;
    ASSERT_TRUE(notWhiteLeftOfPlayfield)
        << "the picture must show where it lands outside the playfield";
    SDL_FillRect(display, nullptr, white);

    BitmapListRenderEngine* list = new BitmapListRenderEngine;
    GameSprite sprite;
    sprite.setRenderEngine(list);
    list->addBitmap(unkeyed);
    // Clipping is asked for on purpose: the list engine must ignore it and still draw from column
    // 10.
    list->setClipping(true);
    sprite.setX(10);
    sprite.setY(5);
    EXPECT_TRUE(list->draw());
    for (int column = 10; column < kScreenWidth; ++column)
        EXPECT_EQ(getPixel(display, column, 5), getPixel(picture, column - 10, 0)) << column;
}

} // namespace
