#include "ScreenArt.h"

#include "AircraftArt.h"
#include "LetteringArt.h"
#include "PixelFont.h"
#include "Prng.h"
#include "SceneryArt.h"
#include "game/LivesAndShieldPanel.h"
#include "screens/TitleLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

namespace art {
namespace {

constexpr int kPanelWidth = 64;
constexpr int kDigitsShown = 6;

constexpr int kRailWidth = 6;

// One brushed gunmetal plate: faint horizontal grain, lit top and left edges, shadowed
// bottom and right, a rivet in each corner.
void drawPlate(Canvas& c, int x, int y, int w, int h, Prng& grain) {
    c.fillRect(x, y, w, h, kSteel1);
    for (int streak = 0; streak < w * h / 64; ++streak) {
        const int sx = x + 1 + grain.below(w - 2), sy = y + 1 + grain.below(h - 2);
        const int length = 3 + grain.below(8);
        c.fillRect(sx, sy, std::min(length, x + w - 1 - sx), 1,
                   grain.below(3) == 0 ? kSteel0 : kSteel2);
    }
    c.fillRect(x, y, w, 1, kSteel3);
    c.fillRect(x, y, 1, h, kSteel2);
    c.fillRect(x, y + h - 1, w, 1, kSteel0);
    c.fillRect(x + w - 1, y, 1, h, kSteel0);
    for (auto [rx, ry] : {std::pair{x + 2, y + 2},
                          {x + w - 4, y + 2},
                          {x + 2, y + h - 4},
                          {x + w - 4, y + h - 4}}) {
        c.set(rx, ry, kSteel4);
        c.set(rx + 1, ry, kSteel3);
        c.set(rx, ry + 1, kSteel3);
        c.set(rx + 1, ry + 1, kInk);
    }
}

// The rail between a panel and the playfield carries the mission colour from top to bottom.
void drawRail(Canvas& c, int x, bool playfieldOnRight) {
    c.fillRect(x, 0, kRailWidth, kScreenHeight, kTint);
    c.fillRect(playfieldOnRight ? x + kRailWidth - 1 : x, 0, 1, kScreenHeight, kInk);
    c.fillRect(playfieldOnRight ? x : x + kRailWidth - 1, 0, 1, kScreenHeight, kSteel0);
    // Bolts down the rail.
    for (int y = 6; y < kScreenHeight; y += 24) {
        c.fillRect(x + 2, y, 2, 2, kSteel0);
        c.set(x + 2, y, kSteel4);
    }
}

// The plates of a panel, top to bottom.
constexpr int kPlateEdges[] = {0, 50, 100, 200, kScreenHeight};

void drawPanel(Canvas& c, int x, Prng& grain) {
    for (int i = 0; i + 1 < static_cast<int>(std::size(kPlateEdges)); ++i)
        drawPlate(c, x, kPlateEdges[i], kPanelWidth - kRailWidth,
                  kPlateEdges[i + 1] - kPlateEdges[i], grain);
}

void drawHazardStripes(Canvas& c, int x, int y, int w, int h) {
    c.frameRect(x - 1, y - 1, w + 2, h + 2, kInk);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            c.set(x + i, y + j, ((i + j) / 4) % 2 == 0 ? kTint : kInk);
}

// A panel label in the mission colour with a dark drop shadow, centred over a well.
void drawLabel(Canvas& c, const std::string& label, int wellLeft, int wellWidth, int y) {
    const int x = wellLeft + (wellWidth - font::textWidth(label)) / 2;
    font::drawText(c, x + 1, y + 1, label, kInk);
    font::drawText(c, x, y, label, kTint);
}

// A display sunk into the plate around the given inside: dark bevel above and left, light
// below and right, a rim, then the inside.
void drawWell(Canvas& c, int x, int y, int w, int h, Rgb rim, Rgb inside) {
    c.fillRect(x - 2, y - 2, w + 4, h + 4, kSteel0);
    c.fillRect(x - 1, y + h + 1, w + 3, 1, kSteel4);
    c.fillRect(x + w + 1, y - 1, 1, h + 3, kSteel4);
    c.frameRect(x - 1, y - 1, w + 2, h + 2, rim);
    c.fillRect(x, y, w, h, inside);
}

// A sunken red display where the game prints a number, with its label above it.
void drawScoreWell(Canvas& c, const std::string& label, int digitTop) {
    const int right = kScoreDigitX + kDigitWidth; // one past the last digit column
    const int left = kScoreDigitX - (kDigitsShown - 1) * kDigitWidth - 1;
    drawLabel(c, label, left, right - left, digitTop - 13);
    drawWell(c, left, digitTop - 1, right - left, kDigitHeight + 2, kWellRim, kScoreRed);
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

void drawVent(Canvas& c, int x, int y, int w, int slots) {
    for (int i = 0; i < slots; ++i) {
        c.fillRect(x, y + i * 6, w, 1, kSteel0);
        c.fillRect(x, y + i * 6 + 1, w, 2, kInk);
        c.fillRect(x, y + i * 6 + 3, w, 1, kSteel3);
    }
}

enum class Vents { Shown, Covered };

void drawLeftPanel(Canvas& c, Prng& grain, Vents vents) {
    drawPanel(c, 0, grain);
    drawRail(c, kPanelWidth - kRailWidth, true);
    const int plateMid = (kPanelWidth - kRailWidth) / 2;
    const Canvas rotor = drawOutlinedText("ROTOR", kFire3, kInk, 1);
    const Canvas storm = drawOutlinedText("STORM", kFire2, kInk, 1);
    c.stamp(rotor, plateMid - rotor.width() / 2, 12);
    c.stamp(storm, plateMid - storm.width() / 2, 25);
    drawRadar(c, plateMid, 75);
    if (vents == Vents::Shown)
        drawVent(c, 8, 112, kPanelWidth - kRailWidth - 16, 13);
    drawHazardStripes(c, 8, 208, kPanelWidth - kRailWidth - 16, 24);
}

void drawDial(Canvas& c, int cx, int cy, int needleX, int needleY) {
    c.fillEllipse(cx, cy, 11, 11, kInk);
    c.fillEllipse(cx, cy, 10, 10, kSteel5);
    c.ring(cx, cy, 8.5, 8.5, 1.0, kSteel3);
    c.fillRect(cx - 7, cy + 4, 14, 1, kTint);
    c.line(cx, cy, cx + needleX, cy + needleY, kBlood2);
    c.fillRect(cx - 1, cy - 1, 2, 2, kInk);
}

void drawRightPanel(Canvas& c, Prng& grain) {
    const int left = kPlayfieldRight;
    drawRail(c, left, false);
    drawPanel(c, left + kRailWidth, grain);
    drawScoreWell(c, "SCORE", kScoreTop);
    drawScoreWell(c, "HI-SCORE", kHighScoreTop);
    const int plateMid = left + kRailWidth + (kPanelWidth - kRailWidth) / 2;
    drawDial(c, plateMid - 14, 126, -5, -6);
    drawDial(c, plateMid + 14, 126, 6, -4);
    drawVent(c, left + kRailWidth + 8, 150, kPanelWidth - kRailWidth - 16, 7);
    drawHazardStripes(c, left + kRailWidth + 8, 208, kPanelWidth - kRailWidth - 16, 24);
}

// The vents draw nothing from the grain, so the panels come out the same with or without them.
Canvas drawCockpit(Vents vents) {
    Canvas c(kScreenWidth, kScreenHeight, kWhite);
    Prng grain(0x5eed0001);
    drawLeftPanel(c, grain, vents);
    drawRightPanel(c, grain);
    return c;
}

} // namespace

Canvas drawBackground() {
    return drawCockpit(Vents::Shown);
}

// Cut from the same plate with its vents left out, so it lies on the panel as if it had
// always been there; the labels and wells follow the right-hand panel's.
Canvas drawLivesAndShieldPlate() {
    using Panel = LivesAndShieldPanel;
    const Canvas cockpit = drawCockpit(Vents::Covered);
    Canvas c(Panel::kWidth, Panel::kHeight);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, cockpit.get(Panel::kLeft + x, Panel::kTop + y));

    // Both wells are as wide as the row of lives with a pixel to spare either side; the
    // gauge stands in the middle of the lower one.
    const int wellLeft = Panel::kLifeSlotX - 1;
    const int wellWidth = (Panel::kLifeSlots - 1) * Panel::kLifeSlotPitch + kLifeIconWidth + 2;
    drawLabel(c, "LIVES", wellLeft, wellWidth, Panel::kLifeSlotY - 12);
    drawWell(c, wellLeft, Panel::kLifeSlotY - 1, wellWidth, kLifeIconHeight + 2, kInk, kInk);
    drawLabel(c, "SHIELD", wellLeft, wellWidth, Panel::kGaugeY - 12);
    drawWell(c, wellLeft, Panel::kGaugeY - 1, wellWidth, kShieldGaugeHeight + 2, kInk, kInk);
    return c;
}

// The shield's own energy colours, lit from above, in cells like a charge meter; the well
// shows through the gaps.
Canvas drawShieldGauge() {
    Canvas c(kShieldGaugeWidth, kShieldGaugeHeight);
    const Rgb rows[kShieldGaugeHeight] = {kEnergy3, kEnergy2, kEnergy1, kEnergy1, kEnergy0};
    for (int y = 0; y < kShieldGaugeHeight; ++y)
        for (int x = 0; x < kShieldGaugeWidth; ++x)
            if (x % 4 != 3)
                c.set(x, y, rows[y]);
    return c;
}

namespace {

// The game's name in chunky bevelled capitals: each font pixel becomes a block lit on top,
// with a deep extruded shadow below and to the right.
Canvas drawLogo(const std::string& name) {
    constexpr int kBlock = 4, kDepth = 3;
    const int w = font::textWidth(name, kBlock), h = font::kGlyphHeight * kBlock;
    Canvas face(w, h);
    font::drawText(face, 0, 0, name, kFire3, kBlock);
    const Rgb rows[font::kGlyphHeight] = {kFire4, kFire3, kFire3, kFire2, kFire2, kFire1, kFire1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (face.get(x, y) != kKey) {
                const bool blockTop = y % kBlock == 0 && (y == 0 || face.get(x, y - 1) == kKey);
                face.set(x, y, blockTop ? kFire4 : rows[y / kBlock]);
            }
    Canvas logo(w + kDepth + 2, h + kDepth + 2);
    for (int d = kDepth; d >= 1; --d) {
        Canvas shadow(w, h);
        font::drawText(shadow, 0, 0, name, d == 1 ? kFire0 : kBlood0, kBlock);
        logo.stamp(shadow, 1 + d, 1 + d);
    }
    logo.stamp(face, 1, 1);
    logo.outline(kInk, true);
    return logo;
}

// A big rotor for the title: a faint spinning disc behind the helicopter, four blurred
// blades over it.
void drawRotorDisc(Canvas& c, int cx, int cy, int radius) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d <= radius && d > radius - 2)
                c.set(x, y, (x + y) % 2 ? kSky3 : kSteel4);
            else if (d < radius && x % 3 == 0 && y % 3 == 0)
                c.set(x, y, kSky3);
        }
}

void drawRotorBlades(Canvas& c, int cx, int cy, int radius) {
    constexpr double kLag = 0.07;
    for (int ghost = 3; ghost >= 0; --ghost)
        for (int blade = 0; blade < 4; ++blade) {
            const double a = 0.5 + blade * 1.5707963 - ghost * kLag;
            for (double r = 6; r <= radius; r += 0.3) {
                const int x = static_cast<int>(std::floor(cx + r * std::cos(a)));
                const int y = static_cast<int>(std::floor(cy + r * std::sin(a)));
                const Rgb colour = ghost == 0
                                       ? (r > radius - 10 ? kTint : kInkSoft)
                                       : (ghost == 1 ? kSteel3 : (ghost == 2 ? kSteel4 : kSky3));
                c.fillRect(x - 1, y - 1, ghost == 0 ? 3 : 2, ghost == 0 ? 3 : 2, colour);
            }
        }
    c.fillEllipse(cx + 0.5, cy + 0.5, 5, 5, kInk);
    c.fillEllipse(cx + 0.5, cy + 0.5, 3, 3, kSteel3);
    c.fillRect(cx - 1, cy - 2, 2, 2, kSteel5);
}

} // namespace

Canvas drawTitleScene() {
    Canvas c(kScreenWidth, kScreenHeight, kSky0);
    // A dusk sky, darkest at the top, dithered between bands.
    const Rgb bands[4] = {kSky0, kSky1, kSky2, kSky3};
    for (int y = 0; y < kScreenHeight; ++y) {
        const double t = y / double(kScreenHeight) * 3.0;
        const int band = static_cast<int>(t);
        const double frac = t - band;
        for (int x = 0; x < kScreenWidth; ++x) {
            static const int kBayer[4][4] = {
                {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
            const bool upper = frac * 16.0 > kBayer[y % 4][x % 4] + 0.5;
            c.set(x, y, bands[std::min(3, band + (upper ? 1 : 0))]);
        }
    }
    Prng stars(0x5eed0002);
    for (int i = 0; i < 70; ++i) {
        // One draw per statement: a call's arguments are evaluated in a different order on
        // ARM than on x86, and the title must come out the same on both.
        const int shade = stars.below(4);
        const int y = stars.below(100);
        const int x = stars.below(kScreenWidth);
        c.set(x, y, shade == 0 ? kWhite : kSky3);
    }

    // Clouds rolling along the bottom of the sky, far ones small and high.
    for (int i = 0; i < 4; ++i)
        c.stamp(drawCloud(i % 2 == 0 ? 2 : 0), 10 + i * 84, 112 + (i % 2) * 10, 1);
    const int cloudShapes[5] = {3, 1, 4, 0, 2};
    for (int i = 0; i < 5; ++i)
        c.stamp(drawCloud(cloudShapes[i]), -24 + i * 72, 160 + (i % 2) * 12, 2);

    // Two enemy fighters diving in from the top corners.
    c.stamp(drawFighter(Bank::Right), 26, 60, 2);
    c.stamp(drawFighter(Bank::Left), 240, 88, 2);

    const Canvas logo = drawLogo("ROTORSTORM");
    c.stamp(logo, (kScreenWidth - logo.width()) / 2, 10);

    constexpr int kScale = 3;
    constexpr int kTitleRotorRadius = 62;
    const Canvas hero = drawChopper(ChopperPose::TiltForward);
    const int heroX = (kScreenWidth - hero.width() * kScale) / 2, heroY = 74;
    const int hubY = heroY + hero.height() * kScale / 2 - 6;
    drawRotorDisc(c, kScreenWidth / 2, hubY, kTitleRotorRadius);
    c.stamp(hero, heroX, heroY, kScale);
    drawRotorBlades(c, kScreenWidth / 2, hubY, kTitleRotorRadius);

    return c;
}

Canvas drawTitle() {
    using namespace titlelayout;
    Canvas c = drawTitleScene();
    const Canvas press = drawOutlinedText("PRESS START", kFire3, kInk, kStartSignScale);
    c.stamp(press, (kScreenWidth - press.width()) / 2, kStartSignY);
    const std::string moveHint = std::string() + font::kArrowLeft + font::kArrowUp +
                                 font::kArrowDown + font::kArrowRight + " FLY    SPACE/CTRL/Z FIRE";
    const Canvas hint1 = drawOutlinedText(moveHint, kWhite, kInk, 1);
    const Canvas hint2 = drawOutlinedText("ENTER START    +/- VOLUME", kWhite, kInk, 1);
    c.stamp(hint1, (kScreenWidth - hint1.width()) / 2, kFirstHintY);
    c.stamp(hint2, (kScreenWidth - hint2.width()) / 2, kSecondHintY);
    return c;
}

Canvas drawTitleFoot() {
    const Canvas scene = drawTitleScene();
    Canvas foot(kScreenWidth, kScreenHeight - titlelayout::kFootTop);
    for (int y = 0; y < foot.height(); ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            foot.set(x, y, scene.get(x, titlelayout::kFootTop + y));
    return foot;
}

} // namespace art
