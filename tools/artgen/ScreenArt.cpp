#include "ScreenArt.h"

#include "AircraftArt.h"
#include "LetteringArt.h"
#include "PixelFont.h"
#include "Prng.h"
#include "SceneryArt.h"

#include <algorithm>

namespace art {
namespace {

constexpr int kPanelWidth = 64;
constexpr int kDigitsShown = 6;

// Brushed gunmetal with a mission-coloured bevel on the edge that faces the playfield.
void drawPanelPlate(Canvas& c, int left, bool bevelOnRight, Prng& noise) {
    c.fillRect(left, 0, kPanelWidth, kScreenHeight, kSteel1);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = left; x < left + kPanelWidth; ++x) {
            const int roll = noise.below(16);
            if (roll == 0)
                c.set(x, y, kSteel2);
            else if (roll == 1)
                c.set(x, y, kSteel0);
        }
    const int edge = bevelOnRight ? left + kPanelWidth - 4 : left;
    c.fillRect(edge, 0, 4, kScreenHeight, kTint);
    c.fillRect(bevelOnRight ? edge : edge + 3, 0, 1, kScreenHeight, kInk);
    c.fillRect(bevelOnRight ? edge + 3 : edge, 0, 1, kScreenHeight, kSteel0);
    c.fillRect(bevelOnRight ? edge + 1 : edge + 2, 0, 1, kScreenHeight, kSteel4);
    // Seams between the plates.
    for (int y : {46, 100, 196}) {
        c.fillRect(left, y, kPanelWidth, 1, kSteel0);
        c.fillRect(left, y + 1, kPanelWidth, 1, kSteel3);
    }
}

void drawRivet(Canvas& c, int x, int y) {
    c.set(x, y, kSteel4);
    c.set(x + 1, y, kSteel3);
    c.set(x, y + 1, kSteel3);
    c.set(x + 1, y + 1, kSteel0);
}

void drawRivets(Canvas& c, int left, int right, int top, int bottom) {
    drawRivet(c, left, top);
    drawRivet(c, right - 2, top);
    drawRivet(c, left, bottom - 2);
    drawRivet(c, right - 2, bottom - 2);
}

void drawHazardStripes(Canvas& c, int x, int y, int w, int h) {
    c.frameRect(x - 1, y - 1, w + 2, h + 2, kInk);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            c.set(x + i, y + j, ((i + j) / 4) % 2 == 0 ? kTint : kInk);
}

// A sunken red display where the game prints a number, with its label above it.
void drawScoreWell(Canvas& c, const std::string& label, int digitTop) {
    const int right = kScoreDigitX + kDigitWidth; // one past the last digit column
    const int left = kScoreDigitX - (kDigitsShown - 1) * kDigitWidth - 1;
    const int labelX = left + (right - left - font::textWidth(label)) / 2;
    const int labelY = digitTop - 13;
    font::drawText(c, labelX + 1, labelY + 1, label, kInk);
    font::drawText(c, labelX, labelY, label, kTint);
    // Bevel: dark above and left, light below and right, as if the display sits in the plate.
    c.fillRect(left - 2, digitTop - 3, right - left + 4, kDigitHeight + 6, kSteel0);
    c.fillRect(left - 1, digitTop + kDigitHeight + 2, right - left + 3, 1, kSteel4);
    c.fillRect(right + 1, digitTop - 2, 1, kDigitHeight + 5, kSteel4);
    c.frameRect(left - 1, digitTop - 2, right - left + 2, kDigitHeight + 4, kWellRim);
    c.fillRect(left, digitTop - 1, right - left, kDigitHeight + 2, kScoreRed);
}

void drawRadar(Canvas& c, int cx, int cy) {
    c.fillEllipse(cx, cy, 22, 22, kInk);
    c.fillEllipse(cx, cy, 20, 20, kOlive0);
    c.ring(cx, cy, 13.5, 13.5, 1.0, kLimeDark);
    c.ring(cx, cy, 19.5, 19.5, 1.0, kLimeDark);
    c.fillRect(cx - 19, cy, 39, 1, kLimeDark);
    c.fillRect(cx, cy - 19, 1, 39, kLimeDark);
    for (int i = 0; i < 14; ++i)
        c.set(cx + i, cy - i, i > 9 ? kLime : kLimeDark);
    c.fillRect(cx + 8, cy + 6, 2, 2, kLime);
    c.fillRect(cx - 11, cy - 5, 2, 2, kTint);
}

void drawLeftPanel(Canvas& c, Prng& noise) {
    drawPanelPlate(c, 0, true, noise);
    drawRivets(c, 2, 60, 2, 45);
    const Canvas rotor = drawOutlinedText("ROTOR", kFire3, kInk, 1);
    const Canvas storm = drawOutlinedText("STORM", kFire2, kInk, 1);
    c.stamp(rotor, (60 - rotor.width()) / 2, 12);
    c.stamp(storm, (60 - storm.width()) / 2, 24);
    drawRadar(c, 30, 74);
    drawRivets(c, 2, 60, 48, 100);
    // Vent slots.
    for (int y = 112; y < 184; y += 6) {
        c.fillRect(10, y, 40, 3, kInk);
        c.fillRect(10, y + 3, 40, 1, kSteel3);
    }
    drawRivets(c, 2, 60, 102, 196);
    drawHazardStripes(c, 6, 208, 48, 22);
    drawRivets(c, 2, 60, 198, 240);
}

void drawRightPanel(Canvas& c, Prng& noise) {
    const int left = kPlayfieldRight;
    drawPanelPlate(c, left, false, noise);
    drawScoreWell(c, "SCORE", kScoreTop);
    drawScoreWell(c, "HI-SCORE", kHighScoreTop);
    // Dials below the numbers.
    for (int i = 0; i < 2; ++i) {
        const int cx = left + 18 + i * 28, cy = 124;
        c.fillEllipse(cx, cy, 11, 11, kInk);
        c.fillEllipse(cx, cy, 10, 10, kSteel5);
        c.ring(cx, cy, 8.5, 8.5, 1.0, kSteel3);
        c.line(cx, cy, cx - 5 + i * 10, cy - 6, kBlood2);
        c.fillRect(cx - 1, cy - 1, 2, 2, kInk);
    }
    drawRivets(c, left + 6, left + 62, 102, 196);
    for (int y = 150; y < 184; y += 6) {
        c.fillRect(left + 12, y, 40, 3, kInk);
        c.fillRect(left + 12, y + 3, 40, 1, kSteel3);
    }
    drawHazardStripes(c, left + 10, 208, 48, 22);
    drawRivets(c, left + 6, left + 62, 198, 240);
}

} // namespace

Canvas drawBackground() {
    Canvas c(kScreenWidth, kScreenHeight, kWhite);
    Prng noise(0x5eed0001);
    drawLeftPanel(c, noise);
    drawRightPanel(c, noise);
    return c;
}

Canvas drawTitle() {
    Canvas c(kScreenWidth, kScreenHeight, kSky0);
    // A dusk sky, darkest at the top, dithered between bands.
    const Rgb bands[4] = {kSky0, kSky1, kSky2, kSky3};
    for (int y = 0; y < kScreenHeight; ++y) {
        const double t = y / double(kScreenHeight) * 3.0;
        const int band = static_cast<int>(t);
        const double frac = t - band;
        for (int x = 0; x < kScreenWidth; ++x) {
            static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
            const bool upper = frac * 16.0 > kBayer[y % 4][x % 4] + 0.5;
            c.set(x, y, bands[std::min(3, band + (upper ? 1 : 0))]);
        }
    }
    Prng stars(0x5eed0002);
    for (int i = 0; i < 60; ++i)
        c.set(stars.below(kScreenWidth), stars.below(90), stars.below(4) == 0 ? kWhite : kSky3);

    // Clouds rolling along the bottom of the sky.
    const int cloudShapes[5] = {3, 1, 4, 0, 2};
    for (int i = 0; i < 5; ++i) {
        const Canvas cloud = drawCloud(cloudShapes[i]);
        c.stamp(cloud, -20 + i * 72, 150 + (i % 2) * 14, 2);
    }

    const Canvas logo = drawOutlinedText("ROTORSTORM", kFire3, kInk, 4);
    c.stamp(logo, (kScreenWidth - logo.width()) / 2, 14);

    const Canvas hero = drawChopper(ChopperPose::Centre);
    const Canvas rotor = drawRotor(1);
    constexpr int kScale = 3;
    const int heroX = (kScreenWidth - hero.width() * kScale) / 2, heroY = 70;
    c.stamp(hero, heroX, heroY, kScale);
    c.stamp(rotor, heroX - 11 * kScale, heroY - 8 * kScale, kScale);

    const Canvas press = drawOutlinedText("PRESS START", kWhite, kInk, 2);
    c.stamp(press, (kScreenWidth - press.width()) / 2, 186);
    const std::string moveHint = std::string() + font::kArrowLeft + font::kArrowUp + font::kArrowDown +
                                 font::kArrowRight + " FLY   SPACE/CTRL/Z FIRE";
    const Canvas hint1 = drawOutlinedText(moveHint, kSteel5, kInk, 1);
    const Canvas hint2 = drawOutlinedText("ENTER START   +/- VOLUME", kSteel5, kInk, 1);
    c.stamp(hint1, (kScreenWidth - hint1.width()) / 2, 210);
    c.stamp(hint2, (kScreenWidth - hint2.width()) / 2, 222);
    return c;
}

} // namespace art
