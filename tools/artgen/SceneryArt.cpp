#include "SceneryArt.h"

#include <vector>

namespace art {
namespace {

struct Puff {
    double x, y, r;
};

struct CloudShape {
    int width, height;
    std::vector<Puff> puffs;
};

// Each cloud is a heap of round puffs sitting on a flat base.
const CloudShape kClouds[6] = {
    {40, 22, {{9, 14, 7}, {18, 9, 8}, {28, 12, 7}, {33, 15, 5}}},
    {58, 28, {{9, 19, 7}, {19, 12, 9}, {31, 9, 9}, {42, 13, 8}, {50, 19, 6}}},
    {32, 18, {{8, 11, 6}, {16, 8, 7}, {24, 11, 6}}},
    {66, 30, {{8, 21, 7}, {18, 15, 9}, {30, 10, 10}, {43, 12, 9}, {54, 17, 8}, {60, 22, 5}}},
    {48, 26, {{9, 17, 7}, {20, 11, 9}, {32, 12, 8}, {40, 18, 6}}},
    {36, 26, {{9, 17, 7}, {17, 10, 8}, {27, 14, 7}}},
};

void heap(Canvas& c, const CloudShape& shape, double dy, double shrink, double dx, Rgb colour) {
    const int base = shape.height - 3;
    for (const Puff& p : shape.puffs) {
        Canvas puff(c.width(), c.height());
        puff.fillEllipse(p.x + dx, p.y + dy, p.r - shrink, p.r - shrink, colour);
        puff.fillRect(0, base + static_cast<int>(dy) + 1, c.width(), c.height(), kKey);
        c.stamp(puff, 0, 0);
    }
    // Fill the flat underside between the outer puffs.
    const Puff& first = shape.puffs.front();
    const Puff& last = shape.puffs.back();
    const int top = static_cast<int>(first.y + dy);
    c.fillRect(static_cast<int>(first.x + dx), top, static_cast<int>(last.x - first.x),
               base + static_cast<int>(dy) - top + 1, colour);
}

} // namespace

Canvas drawCloud(int shape) {
    const CloudShape& s = kClouds[shape];
    Canvas c(s.width, s.height);
    // Shaded from below, lit from above and the left, with a cool rim so the cloud stands
    // out on the white sky of the playfield.
    heap(c, s, 1.0, 0.0, 0.0, kCloudShade);
    heap(c, s, 0.0, 1.0, -0.5, kCloudMid);
    heap(c, s, -1.5, 3.0, -1.5, kCloudLight);
    c.outline(kCloudRim);
    return c;
}

Canvas drawPlayerBullet() {
    // A hot white core with orange-red edges that show on the white sky.
    Canvas c(3, 8);
    c.fillRect(0, 1, 3, 6, kFire1);
    c.fillRect(1, 0, 1, 7, kFire3);
    c.fillRect(1, 0, 1, 3, kFire4);
    c.set(1, 7, kFire0);
    c.set(0, 6, kFire0);
    c.set(2, 6, kFire0);
    return c;
}

Canvas drawEnemyBullet() {
    Canvas c(6, 6);
    c.fillEllipse(3, 3, 3, 3, kBlood1);
    c.fillEllipse(3, 3, 2.3, 2.3, kFire1);
    c.fillRect(2, 2, 2, 2, kFire3);
    c.set(2, 2, kFire4);
    return c;
}

Canvas drawExtraLife() {
    Canvas c(16, 16);
    c.fillEllipse(8, 8, 7.5, 7.5, kLimeDark);
    c.fillEllipse(8, 8, 6.2, 6.2, kLime);
    c.fillEllipse(7.5, 7.5, 5.0, 5.0, kWhite);
    // A heart: two lobes and a point.
    c.fillEllipse(6, 7, 2, 2, kHeart1);
    c.fillEllipse(10, 7, 2, 2, kHeart1);
    for (int row = 0; row < 4; ++row)
        c.fillRect(4 + row, 8 + row, 8 - 2 * row, 1, kHeart1);
    c.fillRect(5, 9, 6, 1, kHeart1);
    c.set(5, 6, kHeart2);
    c.set(9, 11, kHeart0);
    c.set(10, 10, kHeart0);
    c.outline(kInk);
    return c;
}

Canvas drawShieldPowerup() {
    Canvas c(16, 16);
    // A crest: straight shoulders narrowing to a point, split light and dark down the middle.
    for (int y = 1; y <= 14; ++y) {
        const int inset = y < 8 ? 0 : (y - 7);
        const int left = 1 + inset, right = 14 - inset;
        if (right >= left) {
            c.fillRect(left, y, 8 - left, 1, kEnergy1);
            c.fillRect(8, y, right - 7, 1, kEnergy0);
        }
    }
    c.fillRect(2, 1, 12, 1, kEnergy2);
    c.fillRect(7, 3, 2, 9, kWhite);
    c.fillRect(4, 6, 8, 2, kWhite);
    c.set(2, 2, kEnergy3);
    c.outline(kInk);
    return c;
}

} // namespace art
