/*
 * Drives movement engines through a sprite's update() and checks the positions that result. The
 * bounds table tries three engine kinds at the last place where a sprite survives and one pixel
 * further on; the other tests follow one engine along a course of checkpoints. Several expected
 * positions are in raw units, 256 to a pixel, so an error in the fraction shows before it grows
 * into a whole pixel.
 */
#include "SpriteFixtures.h"

#include "sprites/movement/BasicMovementEngine.h"
#include "sprites/movement/CloudMovementEngine.h"
#include "sprites/movement/LeftRightCurveMovementEngine.h"
#include "sprites/movement/MissionTextMovementEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(BasicMovement, AccelerationCountsInTheFrameItIsApplied) {
    SizedSprite sprite(8, 8);
    sprite.setX(100);
    sprite.setY(10);
    // The velocity grows by 256 before the position is moved, giving steps of 256, 512 and 768 raw
    // units and rows 11, 13 and 16. Moving first would give 10, 11 and 13.
    sprite.setMovementEngine(new BasicMovementEngine(0, 0, 0, 256));
    const int expectedRows[] = {11, 13, 16}; // 1, 2, then 3 pixels
    for (int row : expectedRows) {
        sprite.update();
        EXPECT_EQ(sprite.getY(), row);
        EXPECT_EQ(sprite.getRawX(), pixelToRaw(100));
    }
    EXPECT_EQ(sprite.getMovementEngine()->getVelocityY(), 768);
}

enum class Kind { Basic, Cloud, Curve };

MovementEngine* makeEngine(Kind kind, int velocityX, int velocityY) {
    switch (kind) {
    case Kind::Basic:
        return new BasicMovementEngine(velocityX, velocityY, 0, 0);
    case Kind::Cloud:
        return new CloudMovementEngine(velocityX, velocityY, 0, 0);
    case Kind::Curve: {
        auto* engine = new LeftRightCurveMovementEngine;
        engine->setVelocityY(velocityY);
        return engine;
    }
    }
    return nullptr;
}

struct BoundsCase {
    const char* name;
    Kind kind;
    int width, height;
    int endX, endY; // where one pixel-sized step brings the sprite
    int stepX, stepY;
    bool killed;
};

TEST(MovementBounds, ASpriteGoesOnePixelAfterItHasLeftTheView) {
    // The view spans columns 64 to 255 and rows 0 to 239. A basic sprite 32 wide survives at
    // column 32, where 32 + 32 = 64, and goes at 31. A cloud has more room vertically: one height
    // below the view, 240 + 40 = 280, and two heights above it, -2 * 30 = -60. For a curve endX is
    // not compared, hence the -1.
    const BoundsCase cases[] = {
        {"basic, up, last row of it just above", Kind::Basic, 8, 16, 100, -16, 0, -1, false},
        {"basic, up, one more", Kind::Basic, 8, 16, 100, -17, 0, -1, true},
        {"basic, down, at the bottom edge", Kind::Basic, 8, 16, 100, 240, 0, 1, false},
        {"basic, down, one more", Kind::Basic, 8, 16, 100, 241, 0, 1, true},
        {"basic, left, last column just outside", Kind::Basic, 32, 8, 32, 100, -1, 0, false},
        {"basic, left, one more", Kind::Basic, 32, 8, 31, 100, -1, 0, true},
        {"basic, right, at the edge", Kind::Basic, 32, 8, 256, 100, 1, 0, false},
        {"basic, right, one more", Kind::Basic, 32, 8, 257, 100, 1, 0, true},
        {"cloud, down, one height below", Kind::Cloud, 32, 40, 100, 280, 0, 1, false},
        {"cloud, down, one more", Kind::Cloud, 32, 40, 100, 281, 0, 1, true},
        {"cloud, up, two heights above", Kind::Cloud, 32, 30, 100, -60, 0, -1, false},
        {"cloud, up, one more", Kind::Cloud, 32, 30, 100, -61, 0, -1, true},
        {"cloud, left, last column just outside", Kind::Cloud, 32, 8, 32, 100, -1, 0, false},
        {"cloud, left, one more", Kind::Cloud, 32, 8, 31, 100, -1, 0, true},
        {"cloud, right, at the edge", Kind::Cloud, 32, 8, 256, 100, 1, 0, false},
        {"cloud, right, one more", Kind::Cloud, 32, 8, 257, 100, 1, 0, true},
        {"curve, down, at the bottom edge", Kind::Curve, 8, 16, -1, 240, 0, 1, false},
        {"curve, down, one more", Kind::Curve, 8, 16, -1, 241, 0, 1, true},
        {"curve, up, last row of it just above", Kind::Curve, 8, 16, -1, -16, 0, -1, false},
        {"curve, up, one more", Kind::Curve, 8, 16, -1, -17, 0, -1, true},
    };
    for (const BoundsCase& c : cases) {
        SizedSprite sprite(c.width, c.height);
        // Starting one step short makes the single update land exactly on the end position, so the
        // outcome must come from the position after the move.
        sprite.setX(c.endX - c.stepX);
        sprite.setY(c.endY - c.stepY);
        sprite.setMovementEngine(makeEngine(c.kind, pixelToRaw(c.stepX), pixelToRaw(c.stepY)));
        sprite.update();
        EXPECT_EQ(sprite.getY(), c.endY) << c.name; // moved whether killed or not
        if (c.kind != Kind::Curve) {
            EXPECT_EQ(sprite.getX(), c.endX) << c.name;
        }
        EXPECT_EQ(sprite.isFinished(), c.killed) << c.name;
    }
}

TEST(CurveMovement, SwingsAroundTheMiddleOfThePlayfieldOnceEvery256Rows) {
    SizedSprite plane(16, 16);
    plane.setRawX(12345); // anywhere: the first move puts it on the curve
    // Row -1 lies before the first checkpoint, so at least one move happens before the column is
    // checked.
    plane.setRawY(-256);
    auto* curve = new LeftRightCurveMovementEngine;
    plane.setMovementEngine(curve);

    struct Checkpoint {
        int row;
        int column; // -1: not checked
        int sign;   // of this frame's sideways step; 2: not checked
    };
    // The curve swings 64 columns either side of 160: right to 224 at row 64, back through 160 at
    // row 128, left to 96 at row 192. The sign is left unchecked at the two turning points, where
    // it changes.
    const Checkpoint checkpoints[] = {
        {0, 160, 2},    {10, -1, 1},   {32, -1, 1},  {50, -1, 1},  {64, 224, 2}, {80, -1, -1},
        {128, 160, -1}, {170, -1, -1}, {192, 96, 2}, {200, -1, 1}, {224, -1, 1}, {256, 160, 1},
    };
    for (const Checkpoint& checkpoint : checkpoints) {
        while (plane.getY() < checkpoint.row)
            plane.update();
        ASSERT_EQ(plane.getRawY(), pixelToRaw(checkpoint.row));
        if (checkpoint.column >= 0) {
            EXPECT_EQ(plane.getRawX(), pixelToRaw(checkpoint.column)) << "row " << checkpoint.row;
        }
        const int step = curve->getVelocityX();
        if (checkpoint.sign != 2) {
            EXPECT_EQ((step > 0) - (step < 0), checkpoint.sign)
                << "row " << checkpoint.row << ", step " << step;
        }
    }
}

TEST(BannerMovement, RisesHaltsAndLeavesThroughTheTop) {
    SizedSprite banner(100, 20);
    banner.setX(80);
    banner.setY(240);
    banner.setMovementEngine(new MissionTextMovementEngine);

    constexpr int32_t kHalted = 97 * 256 + 128; // row 97.5
    struct After {
        int moves;
        int32_t rawY;
    };
    // The figures fit a step of -768 + 8n raw units on move n. After 95 moves these add up to
    // -36480, taking 61440 to 24960, which is row 97.5. Move 96 adds 0 and move 97 adds 8; from
    // there the step falls by 8 a move: 0, -8, -16, -24.
    const After checkpoints[] = {
        {1, 240 * 256 - 760}, {95, kHalted}, {96, kHalted},       {97, kHalted + 8},
        {98, kHalted + 8},    {99, kHalted}, {100, kHalted - 16}, {101, kHalted - 40},
    };
    int moves = 0;
    for (const After& after : checkpoints) {
        while (moves < after.moves) {
            banner.update();
            ++moves;
        }
        EXPECT_EQ(banner.getRawY(), after.rawY) << "after " << after.moves << " moves";
        EXPECT_EQ(banner.getX(), 80);
        EXPECT_FALSE(banner.isFinished());
    }

    // It goes in the move that takes its bottom edge past the top of the screen, not before.
    int previousRow = banner.getY();
    // The limit turns a banner that does not finish into a failed assertion instead of an endless
    // loop.
    while (!banner.isFinished() && moves < 1000) {
        previousRow = banner.getY();
        banner.update();
        ++moves;
    }
    ASSERT_TRUE(banner.isFinished());
    // At row -20 the bottom edge of the 20-row banner is level with the top of the screen, which
    // does not yet finish it. If the step keeps falling by 8 a move, the exit comes on move 185,
    // inside the loose range below.
    EXPECT_GE(previousRow, -20);
    EXPECT_LT(banner.getY(), -20);
    EXPECT_GT(moves, 150);
    EXPECT_LT(moves, 200);
}

} // namespace
