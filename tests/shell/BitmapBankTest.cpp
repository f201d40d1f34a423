#include "platform/SdlLayer.h"
#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include "BankPicture.h"
#include "ScratchFolder.h"
#include "TestDisplay.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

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
    for (int index = 0; index < picture::kCount; ++index)
        bank.push_back(pixelsOf(surfaceOf(index)));
    return bank;
}

// The pictures that cover all they stand on: the whole-screen background and title, the
// plate laid over the left-hand panel, and the title's foot under its words.
TEST(BitmapBank, KeysMagentaInEveryPictureButThoseThatCoverAllTheyStandOn) {
    loadTestBitmaps();
    for (int index = 0; index < picture::kCount; ++index) {
        SDL_Surface* bitmap = surfaceOf(index);
        ASSERT_NE(bitmap, nullptr) << index;
        EXPECT_EQ(bitmap->format->BitsPerPixel, kScreenDepth) << index;
        const bool keyed = index != picture::kBackground && index != picture::kTitle &&
                           index != picture::kLivesAndShieldPlate && index != picture::kTitleFoot;
        EXPECT_EQ((bitmap->flags & SDL_SRCCOLORKEY) != 0, keyed) << index;
        EXPECT_FALSE(bitmap->flags & SDL_RLEACCEL) << index;
        if (keyed) {
            EXPECT_EQ(bitmap->format->colorkey, rgb(255, 0, 255)) << index;
        }
    }
}

constexpr int kSlot = picture::kRotorFrame1; // any keyed picture: the tests put it back

// A 2x1 picture, magenta then blue, loaded into a bank slot and blitted onto white.
Picture loadedAndBlittedOntoWhite(bool keyed) {
    loadTestBitmaps();
    SurfacePtr source(SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 1, 24, 0xFF0000, 0xFF00, 0xFF, 0));
    putPixel(source.get(), 0, 0, SDL_MapRGB(source->format, 255, 0, 255));
    putPixel(source.get(), 1, 0, SDL_MapRGB(source->format, 0, 0, 255));
    BankPicture picture(kSlot, source.get(), keyed);

    SurfacePtr target(SDL_ConvertSurface(surfaceOf(kSlot), getDisplay()->format, 0));
    SDL_SetColorKey(target.get(), 0, 0);
    SDL_FillRect(target.get(), nullptr, rgb(255, 255, 255));
    SDL_BlitSurface(surfaceOf(kSlot), nullptr, target.get(), nullptr);
    return pixelsOf(target.get());
}

TEST(LoadedPicture, KeyedMagentaIsTransparentWhenBlitted) {
    EXPECT_EQ(loadedAndBlittedOntoWhite(true), (Picture{rgb(255, 255, 255), rgb(0, 0, 255)}));
}

TEST(LoadedPicture, UnkeyedMagentaIsDrawnLikeAnyColour) {
    EXPECT_EQ(loadedAndBlittedOntoWhite(false), (Picture{rgb(255, 0, 255), rgb(0, 0, 255)}));
}

// Pictures as players replace them: missing, damaged, absurdly large, with alpha. Each is
// put at ./gfx/test/picture.bmp in a scratch working folder, where the game looks.
struct PictureFile {
    const char* name;
    void (*make)(const ScratchFolder& folder);
    bool loads;
    std::vector<std::string> said; // what the one line says; empty: nothing is said
};

void PrintTo(const PictureFile& file, std::ostream* out) {
    *out << file.name;
}

const char* const kPicturePath = "./gfx/test/picture.bmp";

std::string bmpOf(SDL_Surface* surface) {
    const std::string file = ::testing::TempDir() + "rotorstorm_bmp_" + std::to_string(getpid());
    EXPECT_EQ(SDL_SaveBMP(surface, file.c_str()), 0);
    std::ifstream saved(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    std::remove(file.c_str());
    return bytes;
}

// Blue throughout; 24-bit unless alpha says how see-through its first pixel is.
std::string blueBmp(int w, int h, int alpha = -1) {
    const Uint32 alphaMask = alpha < 0 ? 0 : 0xFF000000;
    SurfacePtr surface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, alpha < 0 ? 24 : 32, 0xFF0000,
                                            0xFF00, 0xFF, alphaMask));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    if (alpha >= 0)
        putPixel(surface.get(), 0, 0, SDL_MapRGBA(surface->format, 0, 0, 0, alpha));
    return bmpOf(surface.get());
}

const std::vector<std::string> kRebuild = {"reinstall the game or rebuild its data"};
const std::vector<std::string> kStartInTheDataFolder = {
    "is missing;", "start the game from the folder that holds gfx/ and sfx/"};

std::vector<std::string> with(std::vector<std::string> words, const char* more) {
    words.insert(words.begin(), more);
    return words;
}

const PictureFile kPictureFiles[] = {
    {"MissingWithNoDataHere", [](const ScratchFolder&) {}, false, kStartInTheDataFolder},
    // A data folder that lost a file: the launcher always starts the game in one.
    {"MissingFromTheData",
     [](const ScratchFolder& f) { f.write("gfx/test/other.bmp", blueBmp(2, 2)); }, false,
     with(kRebuild, "is missing from the game's data")},
    {"NotABmp", [](const ScratchFolder& f) { f.write(kPicturePath, "GIF89a..."); }, false,
     with(kRebuild, "is damaged")},
    {"CutShort", [](const ScratchFolder& f) { f.write(kPicturePath, blueBmp(8, 8).substr(0, 80)); },
     false, with(kRebuild, "is damaged")},
    {"TooWide", [](const ScratchFolder& f) { f.write(kPicturePath, blueBmp(4097, 1)); }, false,
     with(kRebuild, "is 4097 x 1 pixels")},
    {"TooTall", [](const ScratchFolder& f) { f.write(kPicturePath, blueBmp(1, 4097)); }, false,
     with(kRebuild, "is 1 x 4097 pixels")},
    {"LargestWidth",
     [](const ScratchFolder& f) { f.write(kPicturePath, blueBmp(4096, 1)); },
     true,
     {}},
    {"LargestHeight",
     [](const ScratchFolder& f) { f.write(kPicturePath, blueBmp(1, 4096)); },
     true,
     {}},
    {"SeeThroughAlpha",
     [](const ScratchFolder& f) { f.write(kPicturePath, blueBmp(3, 2, 0)); },
     true,
     {"see-through", "magenta (255, 0, 255)"}},
    {"HalfSeeThroughAlpha",
     [](const ScratchFolder& f) { f.write(kPicturePath, blueBmp(3, 2, 128)); },
     true,
     {"see-through", "magenta (255, 0, 255)"}},
    {"OpaqueAlpha",
     [](const ScratchFolder& f) { f.write(kPicturePath, blueBmp(3, 2, 255)); },
     true,
     {}},
};

class PictureFiles : public ::testing::TestWithParam<PictureFile> {};

TEST_P(PictureFiles, LoadOrAreRefusedWithOneLineNamingTheFullPathAndWhatToDo) {
    const PictureFile& file = GetParam();
    // The classic SDL 1.2 library writes and reads BMP files without their alpha channel, so
    // there it has no see-through pixels to warn about.
    if (std::string(file.name).find("SeeThroughAlpha") != std::string::npos &&
        !isLayerOverSdl2())
        GTEST_SKIP() << "the classic library reads no alpha channel from BMP files";
    loadTestBitmaps();
    BankSlotGuard slot(kSlot);
    ScratchFolder folder;
    file.make(folder);

    ::testing::internal::CaptureStderr();
    const bool loaded = loadBitmap(kSlot, kPicturePath, true);
    const std::string message = ::testing::internal::GetCapturedStderr();

    ASSERT_EQ(loaded, file.loads) << message;
    if (!loaded) {
        EXPECT_EQ(surfaceOf(kSlot), slot.banksOwn());
    }
    if (file.said.empty()) {
        EXPECT_EQ(message, "");
        return;
    }
    EXPECT_EQ(
        message.rfind("rotorstorm: the picture " + folder.path() + "/gfx/test/picture.bmp ", 0), 0u)
        << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    for (const std::string& words : file.said)
        EXPECT_NE(message.find(words), std::string::npos)
            << "no \"" << words << "\" in " << message;
}

INSTANTIATE_TEST_SUITE_P(Bank, PictureFiles, ::testing::ValuesIn(kPictureFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Plants one tint pixel and one pixel already in the new colour, so the round trip has
// something to change even in plain artwork; puts everything back afterwards.
class Recolouring : public ::testing::Test {
  protected:
    void SetUp() override {
        loadTestBitmaps();
        grey = getTint();
        ASSERT_EQ(grey, rgb(172, 172, 172));
        keptTint = getPixel(surfaceOf(picture::kChopperCentre), 0, 0);
        keptMission = getPixel(surfaceOf(picture::kTitle), 1, 0);
        putPixel(surfaceOf(picture::kChopperCentre), 0, 0, grey);
        putPixel(surfaceOf(picture::kTitle), 1, 0, mission);
        original = wholeBank();
    }

    void TearDown() override {
        recolourAll(grey);
        putPixel(surfaceOf(picture::kChopperCentre), 0, 0, keptTint);
        putPixel(surfaceOf(picture::kTitle), 1, 0, keptMission);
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
    EXPECT_EQ(getPixel(surfaceOf(picture::kChopperCentre), 0, 0), mission);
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
    EXPECT_EQ(getPixel(surfaceOf(picture::kTitle), 1, 0), grey);
}

} // namespace
