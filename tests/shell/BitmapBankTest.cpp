#include "shell/BitmapBank.h"
#include "shell/Screen.h"

#include "TestDisplay.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBackground = 5;
constexpr int kTitle = 60;

using Picture = std::vector<Uint32>;

Picture pixelsOf(SDL_Surface* surface) {
    Picture pixels;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            pixels.push_back(getPixel(surface, x, y));
    return pixels;
}

std::vector<Picture> wholeBank() {
    std::vector<Picture> bank;
    for (int index = 0; index < kBitmapCount; ++index)
        bank.push_back(pixelsOf(surfaceOf(index)));
    return bank;
}

TEST(BitmapBank, KeysMagentaInEveryPictureButTheBackgroundAndTheTitle) {
    loadTestBitmaps();
    for (int index = 0; index < kBitmapCount; ++index) {
        SDL_Surface* bitmap = surfaceOf(index);
        ASSERT_NE(bitmap, nullptr) << index;
        EXPECT_EQ(bitmap->format->BitsPerPixel, kScreenDepth) << index;
        const bool keyed = index != kBackground && index != kTitle;
        EXPECT_EQ((bitmap->flags & SDL_SRCCOLORKEY) != 0, keyed) << index;
        EXPECT_FALSE(bitmap->flags & SDL_RLEACCEL) << index;
        if (keyed) {
            EXPECT_EQ(bitmap->format->colorkey, rgb(255, 0, 255)) << index;
        }
    }
}

// A 2x1 picture, magenta then blue, loaded into a bank slot and blitted onto white.
class LoadedPicture : public ::testing::Test {
  protected:
    static constexpr int kSlot = 12;

    void SetUp() override {
        loadTestBitmaps();
        banksOwn = surfaceOf(kSlot);
        SDL_Surface* source =
            SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 1, 24, 0xFF0000, 0xFF00, 0xFF, 0);
        putPixel(source, 0, 0, SDL_MapRGB(source->format, 255, 0, 255));
        putPixel(source, 1, 0, SDL_MapRGB(source->format, 0, 0, 255));
        ASSERT_EQ(SDL_SaveBMP(source, path.c_str()), 0);
        SDL_FreeSurface(source);
    }

    // Loading over a slot does not free what was there (the game loads each slot once), so
    // both the test's picture and the bank's own go before the bank's is loaded again.
    void TearDown() override {
        std::remove(path.c_str());
        if (surfaceOf(kSlot) != banksOwn)
            SDL_FreeSurface(surfaceOf(kSlot));
        SDL_FreeSurface(banksOwn);
        loadBitmap(kSlot, kBitmapFiles[kSlot].path, kBitmapFiles[kSlot].keyed);
    }

    Picture blitOntoWhite() {
        SDL_Surface* target = SDL_ConvertSurface(surfaceOf(kSlot), getDisplay()->format, 0);
        SDL_SetColorKey(target, 0, 0);
        SDL_FillRect(target, nullptr, rgb(255, 255, 255));
        SDL_BlitSurface(surfaceOf(kSlot), nullptr, target, nullptr);
        Picture result = pixelsOf(target);
        SDL_FreeSurface(target);
        return result;
    }

    std::string path =
        ::testing::TempDir() + "rotorstorm_picture_" + std::to_string(getpid()) + ".bmp";
    SDL_Surface* banksOwn = nullptr;
};

TEST_F(LoadedPicture, KeyedMagentaIsTransparentWhenBlitted) {
    ASSERT_TRUE(loadBitmap(kSlot, path.c_str(), true));
    EXPECT_EQ(blitOntoWhite(), (Picture{rgb(255, 255, 255), rgb(0, 0, 255)}));
}

TEST_F(LoadedPicture, UnkeyedMagentaIsDrawnLikeAnyColour) {
    ASSERT_TRUE(loadBitmap(kSlot, path.c_str(), false));
    EXPECT_EQ(blitOntoWhite(), (Picture{rgb(255, 0, 255), rgb(0, 0, 255)}));
}

TEST_F(LoadedPicture, AMissingFileIsNamedOnOneLineAndLeavesTheSlotAlone) {
    ::testing::internal::CaptureStderr();
    const bool loaded = loadBitmap(kSlot, "./gfx/nowhere/missing.bmp", true);
    const std::string message = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(loaded);
    EXPECT_EQ(surfaceOf(kSlot), banksOwn);
    EXPECT_NE(message.find("./gfx/nowhere/missing.bmp"), std::string::npos) << message;
    EXPECT_NE(message.find("gfx/ and sfx/"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
}

// Plants one tint pixel and one pixel already in the new colour, so the round trip has
// something to change even in plain artwork; puts everything back afterwards.
class Recolouring : public ::testing::Test {
  protected:
    void SetUp() override {
        loadTestBitmaps();
        grey = getTint();
        ASSERT_EQ(grey, rgb(172, 172, 172));
        keptTint = getPixel(surfaceOf(0), 0, 0);
        keptMission = getPixel(surfaceOf(kTitle), 1, 0);
        putPixel(surfaceOf(0), 0, 0, grey);
        putPixel(surfaceOf(kTitle), 1, 0, mission);
        original = wholeBank();
    }

    void TearDown() override {
        recolourAll(grey);
        putPixel(surfaceOf(0), 0, 0, keptTint);
        putPixel(surfaceOf(kTitle), 1, 0, keptMission);
    }

    // The bank as it should be when every pixel that had one of `from` now has `to`.
    std::vector<Picture> originalWith(std::vector<Uint32> from, Uint32 to) const {
        std::vector<Picture> expected = original;
        for (Picture& picture : expected)
            for (Uint32& pixel : picture)
                for (Uint32 colour : from)
                    if (pixel == colour)
                        pixel = to;
        return expected;
    }

    Uint32 grey = 0, keptTint = 0, keptMission = 0;
    Uint32 mission = rgb(200, 40, 40);
    std::vector<Picture> original;
};

TEST_F(Recolouring, ReplacesTheTintInEveryPictureAndTakesItsPlace) {
    recolourAll(mission);
    EXPECT_EQ(getTint(), mission);
    EXPECT_EQ(wholeBank(), originalWith({grey}, mission));
    EXPECT_EQ(getPixel(surfaceOf(0), 0, 0), mission);
}

TEST_F(Recolouring, TheSameColourTwiceChangesNothingTheSecondTime) {
    recolourAll(mission);
    const std::vector<Picture> once = wholeBank();
    recolourAll(mission);
    EXPECT_EQ(wholeBank(), once);
}

TEST_F(Recolouring, BackToGreyRestoresTheTintAndGreysWhatHadTheMissionColour) {
    recolourAll(mission);
    recolourAll(grey);
    EXPECT_EQ(getTint(), grey);
    EXPECT_EQ(wholeBank(), originalWith({mission}, grey));
    EXPECT_EQ(getPixel(surfaceOf(kTitle), 1, 0), grey);
}

} // namespace
