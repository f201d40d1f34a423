// The lives and the shield on the left-hand panel, read back from the display's pixels as
// the game plays: lives lost and won back, the shield running out and restored.
#include "game/LivesAndShieldPanel.h"
#include "WorldFixture.h"
#include "actors/Chopper.h"
#include "actors/ExtraLifePowerup.h"
#include "actors/ShieldPowerup.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "sprites/FixedPoint.h"
#include "sprites/SpriteList.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Panel = LivesAndShieldPanel;

SDL_Surface* display() {
    return openTestDisplay();
}

// Whether the display shows every drawn pixel of the picture with its top left at x, y.
bool showsPictureAt(int picture, int x, int y) {
    SDL_Surface* shown = surfaceOf(picture);
    for (int j = 0; j < shown->h; ++j)
        for (int i = 0; i < shown->w; ++i)
            if (!isColourKey(shown, i, j) &&
                getPixel(display(), x + i, y + j) != getPixel(shown, i, j))
                return false;
    return true;
}

// The life slots from the left: 'L' a life left, 'x' a life lost, '?' neither picture.
std::string livesShown() {
    std::string slots;
    for (int slot = 0; slot < Panel::kLifeSlots; ++slot) {
        const int x = Panel::kLeft + Panel::kLifeSlotX + slot * Panel::kLifeSlotPitch;
        const int y = Panel::kTop + Panel::kLifeSlotY;
        slots += showsPictureAt(picture::kLifeIcon, x, y)        ? 'L'
                 : showsPictureAt(picture::kLifeIconSpent, x, y) ? 'x'
                                                                 : '?';
    }
    return slots;
}

// How many of the gauge's cell columns are lit on the display.
int gaugeColumnsLit() {
    SDL_Surface* gauge = surfaceOf(picture::kShieldGauge);
    const int x = Panel::kLeft + Panel::kGaugeX, y = Panel::kTop + Panel::kGaugeY;
    int lit = 0;
    for (int i = 0; i < gauge->w; ++i)
        if (!isColourKey(gauge, i, 0) && getPixel(display(), x + i, y) == getPixel(gauge, i, 0))
            ++lit;
    return lit;
}

int gaugeColumns() {
    SDL_Surface* gauge = surfaceOf(picture::kShieldGauge);
    int columns = 0;
    for (int i = 0; i < gauge->w; ++i)
        columns += !isColourKey(gauge, i, 0);
    return columns;
}

// Drops a power-up onto the helicopter so that the next frame's effects pass hands it over:
// centred on it, one step of its fall higher.
void dropOntoThePlayer(GameSprite* powerup) {
    constexpr int32_t kFallPerFrame = 224;
    Chopper& chopper = *player();
    powerup->setRawX(chopper.getRawX() + pixelToRaw(chopper.getWidth() - powerup->getWidth()) / 2);
    powerup->setRawY(chopper.getRawY() +
                     pixelToRaw(chopper.getHeight() - powerup->getHeight()) / 2 - kFallPerFrame);
    effects()->add(powerup);
}

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        runFrame();
}

using LivesAndShield = WorldTest;

TEST_F(LivesAndShield, FollowLivesLostAnExtraLifeAndAShieldPowerup) {
    ASSERT_LE(player()->getMaxLives(), Panel::kLifeSlots) << "every life the helicopter can hold";
    const int full = gaugeColumns();
    struct Step {
        std::string what;
        std::function<void()> play;
        std::string lives;
        int gaugeLit; // -1: anything between empty and full
    };
    const std::vector<Step> steps = {
        {"a new game: three lives and a full shield", [] { runFrames(1); }, "LLL", full},
        {"the shield running down", [] { runFrames(200); }, "LLL", -1},
        {"a shield power-up fills it again",
         [] {
             dropOntoThePlayer(new ShieldPowerup());
             runFrames(1);
         },
         "LLL", full},
        {"a mission start paints the background over the panels",
         [] {
             redrawBackground();
             runFrames(1);
         },
         "LLL", full},
        {"the shield gone", [] { runFrames(400); }, "LLL", 0},
        {"a hit: the life it comes back with blinks out",
         [] {
             player()->hit();
             runFrames(1);
         },
         "Lxx", 0},
        {"... and in again", [] { runFrames(Panel::kBlinkFrames); }, "LLx", 0},
        {"back after the wait, with a full shield",
         [] {
             while (player()->getRespawnCountdown() > 0)
                 runFrames(1);
         },
         "LLx", full},
        {"an extra life",
         [] {
             dropOntoThePlayer(new ExtraLifePowerup());
             runFrames(1);
         },
         "LLL", full},
        {"the last life lost: game over, all dark",
         [] {
             player()->hit();
             player()->hit();
             player()->hit();
             runFrames(1);
         },
         "xxx", 0},
        {"the next game: three lives and a full shield",
         [] {
             endGame();
             startGame();
             runFrames(1);
         },
         "LLL", full},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.play();
        EXPECT_EQ(livesShown(), step.lives);
        if (step.gaugeLit >= 0) {
            EXPECT_EQ(gaugeColumnsLit(), step.gaugeLit);
        } else {
            EXPECT_GT(gaugeColumnsLit(), 0);
            EXPECT_LT(gaugeColumnsLit(), full);
        }
    }
}

// Every lit column stands for an equal share of the 360 frames; the last one goes out with
// the shield itself.
TEST_F(LivesAndShield, TheShieldGaugeEmptiesOverTheShieldsDuration) {
    const int full = gaugeColumns();
    const int duration = player()->getShieldDuration();
    int before = full;
    for (int frame = 0; frame < duration; ++frame) {
        runFrame();
        const int lit = gaugeColumnsLit();
        const int left = player()->getShieldTimer();
        SCOPED_TRACE("frame " + std::to_string(frame) + ", " + std::to_string(left) + " left");
        ASSERT_LE(lit, before) << "it never fills up by itself";
        if (frame == 0) {
            EXPECT_EQ(lit, full);
        }
        if (left == duration / 2) {
            EXPECT_NEAR(lit, full / 2, 1);
        }
        EXPECT_EQ(lit == 0, left == 0);
        before = lit;
    }
    EXPECT_EQ(player()->getShieldTimer(), 0);
}

// Each 16-bit pixel of the display, row by row.
std::vector<Uint16> pixelsShown() {
    SDL_Surface* screen = display();
    std::vector<Uint16> pixels(kScreenWidth * kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y)
        std::memcpy(&pixels[y * kScreenWidth],
                    static_cast<Uint8*>(screen->pixels) + y * screen->pitch,
                    kScreenWidth * sizeof(Uint16));
    return pixels;
}

// Where two screens differ outside the plate, or "" when they do not.
std::string differenceOutsideThePlate(const std::vector<Uint16>& a, const std::vector<Uint16>& b) {
    const SDL_Rect plate = Panel::area();
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool inPlate =
                x >= plate.x && x < plate.x + plate.w && y >= plate.y && y < plate.y + plate.h;
            if (!inPlate && a[y * kScreenWidth + x] != b[y * kScreenWidth + x])
                return std::to_string(x) + "," + std::to_string(y);
        }
    return "";
}

// The panel draws on its own plate only, whether it draws all of it or only the lives or the
// gauge; the playfield, the right-hand panel and the rest of the left-hand one are untouched.
TEST_F(LivesAndShield, DrawsNothingOutsideItsPlate) {
    SDL_FillRect(display(), nullptr, rgb(0, 0, 255)); // any pixel out of place shows on it
    Panel panel;
    Chopper& chopper = *player();
    for (int frame = 0; frame < 700; ++frame) {
        if (frame == 400)
            chopper.hit(); // a life goes out and blinks until the helicopter is back
        chopper.update();  // the shield runs down, or the wait
        const std::vector<Uint16> before = pixelsShown();
        panel.show(chopper);
        ASSERT_EQ(differenceOutsideThePlate(before, pixelsShown()), "") << "frame " << frame;
    }
    EXPECT_EQ(chopper.getRespawnCountdown(), 0) << "back after the wait, shield and all";
    EXPECT_EQ(livesShown(), "LLx");
}

} // namespace
