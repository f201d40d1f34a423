#include "AircraftArt.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// How a pose changes the view from above: a roll slides the hull sideways and pulls the
// skids in, a pitch shows more of the canopy (nose up) or more of the tail (nose down).
struct PoseShape {
    int roll;  // -1 rolled left, +1 rolled right
    int pitch; // -1 nose down (flying forward), +1 nose up (braking back)
};

PoseShape shapeOf(ChopperPose pose) {
    switch (pose) {
    case ChopperPose::TiltLeft:
        return {-1, 0};
    case ChopperPose::TiltRight:
        return {1, 0};
    case ChopperPose::TiltForward:
        return {0, -1};
    case ChopperPose::TiltBack:
        return {0, 1};
    default:
        return {0, 0};
    }
}

// Stub wing with a rocket pod at its tip; the pod noses carry the mission colour.
void drawStubWing(Canvas& c, int root, int tip, int y, Rgb wing) {
    const int step = tip > root ? 1 : -1;
    for (int x = root; x != tip + step; x += step)
        c.fillRect(x, y, 1, 2, wing);
    const int pod = tip - (step > 0 ? 1 : 0);
    c.fillRect(pod, y - 3, 2, 7, kSteel2);
    c.fillRect(pod, y - 3, 1, 7, kSteel4);
    c.fillRect(pod, y + 3, 2, 1, kSteel0);
    c.fillRect(pod, y - 3, 2, 1, kTint);
}

} // namespace

Canvas drawChopper(ChopperPose pose) {
    Canvas c(kChopperWidth, kChopperHeight);
    const PoseShape s = shapeOf(pose);
    const int mid = 13; // first column right of the hull's centre line

    // Skids, mostly hidden under the hull and the stub wings.
    const int skidTop = 5 - (s.pitch > 0 ? 1 : 0),
              skidLength = 12 + (s.pitch < 0 ? 1 : 0) - (s.pitch > 0 ? 1 : 0);
    c.fillRect(mid - 7 + (s.roll > 0 ? 1 : 0), skidTop, 1, skidLength, kSteel3);
    c.fillRect(mid + 6 - (s.roll < 0 ? 1 : 0), skidTop, 1, skidLength, kSteel3);

    // Stub wings: the one that dips in a roll looks shorter and falls into shadow.
    const int leftTip = s.roll < 0 ? mid - 10 : mid - 12,
              rightTip = s.roll > 0 ? mid + 9 : mid + 11;
    const Rgb leftWing = s.roll < 0 ? kSteel1 : (s.roll > 0 ? kSteel4 : kSteel2);
    const Rgb rightWing = s.roll > 0 ? kSteel1 : (s.roll < 0 ? kSteel4 : kSteel2);
    const int wingY = 10 + (s.pitch < 0 ? 1 : 0) - (s.pitch > 0 ? 1 : 0);
    drawStubWing(c, mid - 4, leftTip, wingY, leftWing);
    drawStubWing(c, mid + 3, rightTip, wingY, rightWing);

    // Tail boom, stabiliser and tail rotor; nose down shows more of the boom, nose up less.
    const int tailEnd = 28 - (s.pitch > 0 ? 3 : 0);
    c.fillRect(mid - 1, 15, 2, tailEnd - 15, kOlive1);
    c.fillRect(mid - 1, 15, 1, tailEnd - 15, kOlive3);
    const int stabiliser = tailEnd - 6;
    c.fillRect(mid - 4, stabiliser, 8, 2, kOlive2);
    c.fillRect(mid - 4, stabiliser + 1, 8, 1, kOlive0);
    c.set(mid - 4, stabiliser, kTint);
    c.set(mid + 3, stabiliser, kTint);
    c.fillRect(mid + 1, tailEnd - 3, 1, 2, kSteel0);
    c.fillRect(mid + 2, tailEnd - 5, 1, 5, kSteel4);

    // Hull, lit from the upper left. A roll turns the top of the hull towards the dipping
    // side and shows the other flank in shadow.
    const double hullTop = 1.0 + (s.pitch < 0 ? 1.0 : 0),
                 hullBottom = 18.0 - (s.pitch > 0 ? 1.0 : 0);
    const double cy = (hullTop + hullBottom) / 2.0, ry = (hullBottom - hullTop) / 2.0;
    c.fillEllipse(mid, cy, 5.0, ry, s.roll != 0 ? kOlive0 : kOlive1);
    c.fillEllipse(mid + s.roll * 1.5, cy, 4.0, ry - 0.5, kOlive1);
    c.fillEllipse(mid - 0.5 + s.roll * 1.5, cy - 0.5, 3.2, ry - 1.5, kOlive2);
    c.fillEllipse(mid - 1.5 + s.roll * 1.5, cy + 1.0, 1.0, ry - 4.0, kOlive3);
    // Engine deck behind the rotor mast, with twin exhausts.
    const int deck = mid + s.roll;
    c.fillRect(deck - 3, 11, 6, 4, kOlive1);
    c.fillRect(deck - 3, 11, 6, 1, kOlive3);
    c.fillRect(deck - 1, 12, 2, 2, kSteel1);
    c.set(deck - 3, 14, kInkSoft);
    c.set(deck + 2, 14, kInkSoft);

    // Tandem canopy: seen almost face-on with the nose up, squashed with the nose down.
    const int glassTop = 3 + (s.pitch < 0 ? 1 : 0) - (s.pitch > 0 ? 1 : 0);
    const int glassRows = 6 + (s.pitch > 0 ? 1 : 0) - (s.pitch < 0 ? 2 : 0);
    const int gx = mid + s.roll;
    for (int row = 0; row < glassRows; ++row) {
        const int half = row == 0 ? 1 : 2;
        c.fillRect(gx - half, glassTop + row, 2 * half, 1,
                   row == glassRows / 2 ? kGlass0 : kGlass1);
    }
    c.set(gx - 1, glassTop, kGlass2);
    c.set(gx - 2, glassTop + 1, kGlass3);
    c.set(gx - 2, glassTop + 2, kGlass2);
    c.outline(kInk);
    return c;
}

Canvas drawRotor(int frame) {
    Canvas c(kOverlayWidth, kOverlayHeight);
    const double cx = kOverlayWidth / 2.0, cy = kOverlayHeight / 2.0;
    constexpr double kRadius = 21.0;
    constexpr double kGhostLag = 0.2; // radians between a blade and each of its blur ghosts
    // Four blades turn a quarter of a right angle per picture, so four pictures make a
    // quarter turn that repeats seamlessly. Two fading ghosts trail each blade as blur.
    const double turn = frame * kPi / 8.0;
    for (int ghost = 2; ghost >= 0; --ghost)
        for (int blade = 0; blade < 4; ++blade) {
            const double a = turn + blade * kPi / 2.0 - ghost * kGhostLag;
            for (double r = 3.0; r <= kRadius; r += 0.25) {
                const int x = static_cast<int>(std::floor(cx + r * std::cos(a)));
                const int y = static_cast<int>(std::floor(cy + r * std::sin(a)));
                if (ghost == 2 && (x + y) % 2 == 0)
                    continue;
                Rgb colour = ghost == 2 ? kSteel5 : (ghost == 1 ? kSteel4 : kInkSoft);
                if (ghost == 0 && r > kRadius - 3.5)
                    colour = kTint;
                c.set(x, y, colour);
            }
        }
    c.fillEllipse(cx, cy, 2.0, 2.0, kInk);
    c.fillEllipse(cx, cy, 1.0, 1.0, kSteel4);
    return c;
}

Canvas drawShield(int frame) {
    Canvas c(kOverlayWidth, kOverlayHeight);
    const double cx = kOverlayWidth / 2.0, cy = kOverlayHeight / 2.0;
    // A bubble that swells and brightens, then settles: 0 quiet, 2 at its peak. The outer
    // edge of the fattest ring still fits inside the picture.
    static const double kSwell[4] = {0.0, 0.5, 1.0, 0.5};
    static const Rgb kOuter[4] = {kEnergy0, kEnergy1, kEnergy1, kEnergy1};
    static const Rgb kInner[4] = {kEnergy1, kEnergy2, kEnergy3, kEnergy2};
    const double rx = 21.0 + kSwell[frame], ry = 19.0 + kSwell[frame];
    const double thickness = 2.0 + kSwell[frame];
    c.ring(cx, cy, rx - thickness / 2, ry - thickness / 2, thickness, kOuter[frame]);
    c.ring(cx, cy, rx - thickness / 2, ry - thickness / 2, 1.0, kInner[frame]);
    // A faint inner shimmer, every other pixel, so the bubble reads as a surface.
    Canvas shimmer(kOverlayWidth, kOverlayHeight);
    shimmer.ring(cx, cy, rx - thickness - 1.5, ry - thickness - 1.5, 1.0, kEnergy2);
    for (int y = 0; y < kOverlayHeight; ++y)
        for (int x = 0; x < kOverlayWidth; ++x)
            if (shimmer.get(x, y) != kKey && (x + y + frame) % 3 == 0 && y < cy)
                c.set(x, y, kEnergy2);
    // Sparks travel round the ring from picture to picture.
    for (int spark = 0; spark < 6; ++spark) {
        const double a = spark * kPi / 3.0 + frame * kPi / 12.0;
        const int x = static_cast<int>(std::floor(cx + (rx - thickness / 2) * std::cos(a)));
        const int y = static_cast<int>(std::floor(cy + (ry - thickness / 2) * std::sin(a)));
        c.set(x, y, kWhite);
        c.set(x + 1, y, kEnergy3);
    }
    return c;
}

Canvas drawRocket(int frame) {
    constexpr int kWidth = 12, kHeight = 30;
    Canvas body(kWidth, kHeight);
    // Rockets dive nose first, so the nose points down and the motor burns at the top.
    body.fillRect(4, 8, 4, 16, kSteel4);
    body.fillRect(4, 8, 1, 16, kSteel5);
    body.fillRect(7, 8, 1, 16, kSteel3);
    body.fillRect(4, 13, 4, 2, kBlood2);
    body.fillRect(4, 24, 4, 2, kBlood2);
    body.fillRect(5, 26, 2, 2, kBlood2);
    body.set(4, 24, kBlood3);
    body.fillRect(5, 28, 2, 1, kBlood1);
    // Tail fins in the mission colour.
    for (int i = 0; i < 4; ++i) {
        body.fillRect(3 - i / 2, 8 + i, 1, 4 - i / 2, kTint);
        body.fillRect(8 + i / 2, 8 + i, 1, 4 - i / 2, kTint);
    }
    body.fillRect(1, 11, 2, 2, kTint);
    body.fillRect(9, 11, 2, 2, kTint);
    body.fillRect(4, 7, 4, 1, kSteel1);
    body.outline(kInk);

    // The motor flame flickers between a short hot core and a long ragged tongue.
    static const int kFlameLength[6] = {5, 7, 4, 6, 7, 5};
    static const int kFlameSway[6] = {0, 1, 0, -1, 0, 1};
    const int len = kFlameLength[frame];
    for (int i = 0; i < len; ++i) {
        const int y = 6 - i;
        const int half = i < len - 2 ? 2 : 1;
        const int sway = i > 2 ? kFlameSway[frame] : 0;
        const int x0 = 6 - half + sway, x1 = 5 + half + sway;
        for (int x = x0; x <= x1; ++x)
            body.set(x, y, i < 2 ? kFire3 : (i < len - 2 ? kFire2 : kFire1));
        if (i < len - 1)
            body.set(5 + sway, y, i < 3 ? kFire4 : kFire3);
    }
    if (frame % 2 == 1)
        body.set(6 + kFlameSway[frame], 6 - len, kFire0);
    return body;
}

Canvas drawUfo(int frame) {
    constexpr int kWidth = 32, kHeight = 20;
    Canvas c(kWidth, kHeight);
    const double cx = kWidth / 2.0;
    // Saucer: a dark lamp band round the rim, a lit upper hull, a glowing belly.
    c.fillEllipse(cx, 12.5, 15.5, 5.0, kSteel1);
    c.fillEllipse(cx, 11.0, 15.0, 4.0, kSteel3);
    c.fillEllipse(cx, 10.0, 12.5, 3.0, kSteel4);
    c.fillEllipse(cx - 4.0, 9.5, 5.0, 1.5, kSteel5);
    c.fillEllipse(cx, 16.5, 5.0, 1.5, kLimeMid);
    // The dome, with its pilot's green glow.
    c.fillEllipse(cx, 8.0, 6.5, 6.0, kLimeDark);
    c.fillEllipse(cx - 0.5, 7.0, 5.0, 4.5, kLimeMid);
    c.fillEllipse(cx - 2.0, 5.0, 1.8, 1.5, kLime);
    c.set(static_cast<int>(cx) - 3, 4, kGlass3);
    c.outline(kInk);

    // Eight lamps along the front of the rim, like a marquee: one burns white, the one
    // behind it still glows, and the pair moves on by one lamp per picture so the ring
    // seems to turn. Unlit lamps carry the mission colour.
    constexpr int kLamps = 8;
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        const int x = 3 + lamp * 7 / 2;
        const double across = (x + 1 - cx) / 14.5;
        const int y = static_cast<int>(
            std::floor(12.0 + 2.5 * std::sqrt(std::max(0.0, 1.0 - across * across))));
        const bool lit = lamp == frame, glowing = lamp == (frame + kLamps - 1) % kLamps;
        const Rgb face = lit ? kWhite : (glowing ? kFire3 : kTint);
        c.fillRect(x, y, 2, 1, face);
        c.fillRect(x, y + 1, 2, 1, lit ? kFire3 : (glowing ? kFire1 : kSteel0));
    }
    return c;
}

namespace {

// A jet seen from above with its nose at the bottom. A bank shortens the wing that dips
// and darkens it, and lights the wing that rises.
void drawFighterInto(Canvas& c, Bank bank) {
    const int mid = c.width() / 2;
    const int leftSpan = bank == Bank::Left ? 9 : 12, rightSpan = bank == Bank::Right ? 9 : 12;
    const Rgb leftWing = bank == Bank::Left ? kBlood1 : (bank == Bank::Right ? kBlood3 : kBlood2);
    const Rgb rightWing = bank == Bank::Right ? kBlood1 : (bank == Bank::Left ? kBlood3 : kBlood2);
    // Swept wings: towards the tips both edges move back (up the screen, it flies down).
    auto wing = [&](int span, int side, Rgb colour) {
        for (int i = 0; i <= span; ++i) {
            const int lead = 19 - i * 8 / 12, trail = 12 - i * 5 / 12;
            const int x = side < 0 ? mid - 2 - i : mid + 1 + i;
            c.fillRect(x, trail, 1, lead - trail + 1, colour);
            if (i >= span - 4 && i <= span - 3)
                c.fillRect(x, trail, 1, lead - trail + 1, kTint);
        }
    };
    wing(leftSpan, -1, leftWing);
    wing(rightSpan, 1, rightWing);
    // Tailplanes at the top.
    for (int i = 0; i <= 5; ++i) {
        const int lead = 5 - i / 2, trail = 1 + i / 3;
        c.fillRect(mid - 2 - i, trail, 1, lead - trail + 1, leftWing);
        c.fillRect(mid + 1 + i, trail, 1, lead - trail + 1, rightWing);
    }
    c.set(mid - 7, 3, kTint);
    c.set(mid + 6, 3, kTint);
    // Fuselage with the engine intakes beside the cockpit.
    c.fillRect(mid - 2, 0, 4, 23, kBlood2);
    c.fillRect(mid - 1, 0, 1, 23, kBlood3);
    c.fillRect(mid - 1, 23, 2, 2, kBlood2);
    c.set(mid - 1, 25, kBlood1);
    c.set(mid, 25, kBlood1);
    c.fillRect(mid - 3, 13, 1, 4, kBlood1);
    c.fillRect(mid + 2, 13, 1, 4, kBlood1);
    c.fillRect(mid - 2, 0, 4, 1, kInkSoft);
    // Canopy near the nose.
    c.fillRect(mid - 1, 17, 2, 4, kGlass1);
    c.set(mid - 1, 17, kGlass2);
    c.set(mid, 20, kGlass0);
    c.outline(kInk);
}

void drawBomberInto(Canvas& c, Bank bank) {
    const int w = c.width();
    const int mid = w / 2;
    const int leftSpan = bank == Bank::Left ? 13 : 16, rightSpan = bank == Bank::Right ? 13 : 16;
    const Rgb leftWing = bank == Bank::Left ? kSteel1 : (bank == Bank::Right ? kSteel3 : kSteel2);
    const Rgb rightWing = bank == Bank::Right ? kSteel1 : (bank == Bank::Left ? kSteel3 : kSteel2);
    // Straight wings with a lit leading edge (the lower edge: it flies down).
    c.fillRect(mid - leftSpan, 10, leftSpan, 6, leftWing);
    c.fillRect(mid, 10, rightSpan, 6, rightWing);
    c.fillRect(mid - leftSpan, 15, leftSpan + rightSpan, 1, kSteel4);
    c.fillRect(mid - leftSpan, 10, 1, 6, kSteel1);
    c.fillRect(mid + rightSpan - 1, 10, 1, 6, kSteel1);
    // Tailplane.
    c.fillRect(mid - 7, 2, 14, 3, kSteel2);
    c.fillRect(mid - 7, 4, 14, 1, kSteel3);
    // Fuselage.
    c.fillRect(mid - 3, 0, 6, 27, kSteel2);
    c.fillRect(mid - 2, 0, 2, 27, kSteel3);
    c.fillRect(mid - 2, 27, 4, 2, kSteel2);
    c.fillRect(mid - 2, 22, 4, 3, kGlass1);
    c.fillRect(mid - 2, 22, 2, 1, kGlass2);
    // Engines with propeller blur at their front (the bottom: it flies down).
    for (int side : {-1, 1}) {
        const int span = side < 0 ? leftSpan : rightSpan;
        const int ex = mid + side * (span / 2 + 1) - 2;
        c.fillRect(ex, 7, 4, 12, kSteel1);
        c.fillRect(ex + 1, 7, 1, 12, kSteel3);
        c.fillRect(ex, 16, 4, 3, kBlood2);
        c.fillRect(ex + 1, 16, 1, 3, kBlood3);
        c.set(ex + 1, 19, kInkSoft);
        c.set(ex + 2, 19, kInkSoft);
        for (int x = ex - 3; x <= ex + 6; ++x)
            c.set(x, 20, (x + side) % 2 ? kSteel4 : kSteel5);
    }
    // Mission-colour bands on the wings and the tail.
    c.fillRect(mid - leftSpan + 2, 11, 2, 4, kTint);
    c.fillRect(mid + rightSpan - 4, 11, 2, 4, kTint);
    c.fillRect(mid - 1, 1, 2, 4, kTint);
    c.outline(kInk);
}

} // namespace

Canvas drawFighter(Bank bank) {
    Canvas c(28, 27);
    drawFighterInto(c, bank);
    return c;
}

Canvas drawBomber(Bank bank) {
    Canvas c(36, 30);
    drawBomberInto(c, bank);
    return c;
}

// Seen from above like the real one, nose up: the rotor's tips out past the hull, the tail
// boom with its stabiliser, a glint of canopy; a shade lighter, to stand out in its dark well.
Canvas drawLifeIcon(Life life) {
    Canvas c(kLifeIconWidth, kLifeIconHeight);
    c.line(1, 1, 7, 7, kSteel4);
    c.line(7, 1, 1, 7, kSteel4);
    c.fillRect(4, 7, 1, 4, kOlive2);
    c.fillRect(2, 9, 5, 1, kOlive3);
    c.fillEllipse(4.5, 4.5, 2.2, 3.2, kOlive2);
    c.fillEllipse(4.0, 4.0, 1.4, 2.4, kOlive3);
    c.set(4, 3, kGlass1);
    c.set(4, 2, kGlass2);
    c.set(3, 4, kOlive4);
    if (life == Life::Spent)
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (!c.isKey(x, y))
                    c.set(x, y, kSteel1);
    c.outline(kInk);
    return c;
}

} // namespace art
