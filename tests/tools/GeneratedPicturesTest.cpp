// The generated pictures, as the game loads them from the build tree: at the table's paths,
// in the sizes the game's layout needs, keyed and tinted the way recolouring expects.
#include "TestDisplay.h"
#include "game/LivesAndShieldPanel.h"
#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace picture;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The file exactly as drawn, before the game converts it to the display format.
SurfacePtr loadRaw(int index) {
    return SurfacePtr(SDL_LoadBMP(kFiles[index].path), &SDL_FreeSurface);
}

struct Colour {
    Uint8 r, g, b;
};

Colour colourAt(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    const Uint8* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&value, p, s->format->BytesPerPixel);
    Colour c{};
    SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
    return c;
}

template <typename Visit> void forEachPixel(SDL_Surface* s, Visit visit) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            visit(x, y, colourAt(s, x, y));
    SDL_UnlockSurface(s);
}

bool isMagenta(Colour c) {
    return c.r == 255 && c.g == 0 && c.b == 255;
}
bool isTintGrey(Colour c) {
    return c.r == 172 && c.g == 172 && c.b == 172;
}

class GeneratedPictures : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { loadTestBitmaps(); }
    static SDL_Surface* bank(int index) { return surfaceOf(index); }
};

TEST_F(GeneratedPictures, EveryFileLoadsAndOnlyKeyedPicturesUseMagenta) {
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(kFiles[i].path);
        SurfacePtr raw = loadRaw(i);
        ASSERT_NE(raw, nullptr) << SDL_GetError();
        int magenta = 0;
        forEachPixel(raw.get(), [&](int, int, Colour c) { magenta += isMagenta(c); });
        if (kFiles[i].keyed) {
            EXPECT_GT(magenta, 0) << "a keyed picture needs transparent pixels";
            EXPECT_LT(magenta, raw->w * raw->h) << "a keyed picture must show something";
        } else {
            EXPECT_EQ(magenta, 0);
        }
    }
    EXPECT_FALSE(kFiles[kBackground].keyed);
    EXPECT_FALSE(kFiles[kTitle].keyed);
}

TEST_F(GeneratedPictures, SizesFitTheScreenLayout) {
    for (int i : {kBackground, kTitle}) {
        EXPECT_EQ(bank(i)->w, 320) << i;
        EXPECT_EQ(bank(i)->h, 240) << i;
    }
    // The five helicopter poses share one size; rotor and shield are centred on it from
    // 11 px left and 8 px above.
    const int heliW = bank(kChopperCentre)->w, heliH = bank(kChopperCentre)->h;
    for (int i : {kChopperTiltLeft, kChopperTiltRight, kChopperTiltForward, kChopperTiltBack}) {
        EXPECT_EQ(bank(i)->w, heliW) << i;
        EXPECT_EQ(bank(i)->h, heliH) << i;
    }
    for (int i : {kRotorFrame1, kRotorFrame2, kRotorFrame3, kRotorFrame4, kShieldFrame1,
                  kShieldFrame2, kShieldFrame3, kShieldFrame4}) {
        EXPECT_EQ(bank(i)->w, heliW + 22) << i;
        EXPECT_EQ(bank(i)->h, heliH + 16) << i;
    }
    // Score digits: one cell size, narrow enough that the last digit at x 309 stays on screen.
    const int digitW = bank(kDigit0)->w, digitH = bank(kDigit0)->h;
    EXPECT_LE(digitW, 11);
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(bank(kDigit0 + d)->w, digitW) << d;
        EXPECT_EQ(bank(kDigit0 + d)->h, digitH) << d;
    }
    // Banners rise through the 192-pixel playfield; bullets are small.
    for (int i :
         {kMission1Banner, kMission2Banner, kMission3Banner, kMission4Banner, kGameOverBanner})
        EXPECT_LE(bank(i)->w, 192) << i;
    for (int i : {kPlayerBullet, kEnemyBullet}) {
        EXPECT_LE(bank(i)->w, 8) << i;
        EXPECT_LE(bank(i)->h, 10) << i;
    }
}

// Recolouring swaps every display pixel equal to the tint, so any colour that lands on the
// same 16-bit value as the grey or as a mission colour would change colour by accident.
TEST_F(GeneratedPictures, OnlyTheTintGreyMatchesTheRecolouredValues) {
    SDL_PixelFormat* display = openTestDisplay()->format;
    const Uint32 protectedValues[] = {rgb(172, 172, 172), rgb(250, 252, 96), rgb(51, 165, 51),
                                      rgb(33, 134, 255)};
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(kFiles[i].path);
        SurfacePtr raw = loadRaw(i);
        ASSERT_NE(raw, nullptr);
        int strays = 0;
        forEachPixel(raw.get(), [&](int x, int y, Colour c) {
            if (isTintGrey(c))
                return;
            const Uint32 value = SDL_MapRGB(display, c.r, c.g, c.b);
            for (Uint32 p : protectedValues)
                if (value == p && ++strays == 1)
                    ADD_FAILURE() << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b)
                                  << ") at " << x << "," << y;
        });
        EXPECT_EQ(strays, 0);
    }
}

TEST_F(GeneratedPictures, MissionColouredPartsCarryTheTint) {
    // Panel frames, rotor tips, enemy markings and banner rims change colour each mission.
    const int tinted[] = {
        kChopperCentre,   kChopperTiltLeft,    kChopperTiltRight, kChopperTiltForward,
        kChopperTiltBack, kBackground,         kRocketFrame1,     kRocketFrame6,
        kRotorFrame1,     kRotorFrame4,        kUfoFrame1,        kUfoFrame8,
        kPlane1Level,     kPlane1BankLeft,     kPlane1BankRight,  kPlane2Level,
        kPlane2BankLeft,  kPlane2BankRight,    kMission1Banner,   kMission4Banner,
        kGameOverBanner,  kLivesAndShieldPlate};
    const Uint32 tint = rgb(172, 172, 172);
    for (int i : tinted) {
        SDL_Surface* s = bank(i);
        int count = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                Uint16 value;
                std::memcpy(&value, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 2, 2);
                count += value == tint;
            }
        EXPECT_GT(count, 0) << kFiles[i].path;
    }
}

TEST_F(GeneratedPictures, ScoreRowsSitInRedWellsOfTheRightPanel) {
    // Six digit cells leftwards from x 309 at the score's and the high score's rows: the game
    // paints red behind each digit, so the panel is red there too and a short number does
    // not leave a hole of panel showing.
    SurfacePtr raw = loadRaw(kBackground);
    ASSERT_NE(raw, nullptr);
    const int digitW = bank(kDigit0)->w, digitH = bank(kDigit0)->h;
    SDL_LockSurface(raw.get());
    for (int top : {20, 70})
        for (int y = top; y < top + digitH; ++y)
            for (int x = 309 - 5 * digitW; x < 309 + digitW; ++x) {
                const Colour c = colourAt(raw.get(), x, y);
                ASSERT_TRUE(c.r == 255 && c.g == 0 && c.b == 0) << "at " << x << "," << y;
            }
    SDL_UnlockSurface(raw.get());
}

// The game lays the plate over the left-hand panel's vents at its own measures and draws the
// lives and the gauge on it: the plate must be as large as the place it covers, and each
// instrument must fall inside a well, on one even colour, without touching the well's rim.
TEST_F(GeneratedPictures, TheLivesAndTheShieldGaugeSitInsideThePlatesWells) {
    using Panel = LivesAndShieldPanel;
    SDL_Surface* plate = bank(kLivesAndShieldPlate);
    ASSERT_EQ(plate->w, Panel::kWidth);
    ASSERT_EQ(plate->h, Panel::kHeight);
    SDL_Surface* life = bank(kLifeIcon);
    EXPECT_EQ(bank(kLifeIconSpent)->w, life->w);
    EXPECT_EQ(bank(kLifeIconSpent)->h, life->h);
    EXPECT_LE(life->w, Panel::kLifeSlotPitch) << "helicopters side by side, not overlapping";
    const SDL_Rect instruments[] = {
        {Panel::kLifeSlotX, Panel::kLifeSlotY,
         static_cast<Uint16>((Panel::kLifeSlots - 1) * Panel::kLifeSlotPitch + life->w),
         static_cast<Uint16>(life->h)},
        {Panel::kGaugeX, Panel::kGaugeY, static_cast<Uint16>(bank(kShieldGauge)->w),
         static_cast<Uint16>(bank(kShieldGauge)->h)},
    };
    for (const SDL_Rect& place : instruments) {
        SCOPED_TRACE("at " + std::to_string(place.x) + "," + std::to_string(place.y));
        // One pixel round the instrument still belongs to the well's inside.
        const Uint32 inside = getPixel(plate, place.x - 1, place.y - 1);
        for (int y = place.y - 1; y <= place.y + place.h; ++y)
            for (int x = place.x - 1; x <= place.x + place.w; ++x)
                ASSERT_EQ(getPixel(plate, x, y), inside) << x << "," << y;
    }
}

} // namespace
