/*
 * Pins the sine and cosine tables to known values, on a scale of 512 angle steps to a full turn
 * and 256 for 1.0. Listed angles cover the quadrants, wrapping and negatives, and a sweep over one
 * turn checks where the extremes lie.
 */
#include "sprites/TrigTable.h"

#include <gtest/gtest.h>

namespace {

struct TrigCase {
    int16_t angle;
    int16_t sine;
    int16_t cosine;
};

TEST(TrigTable, KnownAnglesIncludingWrapAndNegatives) {
    const TrigCase cases[] = {
        {0, 0, 256},    {1, 3, 256},      {4, 13, 256},    {64, 181, 181}, {122, 255, 19},
        {123, 256, 16}, {128, 256, 0},    {133, 256, -16}, {256, 0, -256}, {257, -3, -256},
        {384, -256, 0}, {379, -256, -16}, {389, -256, 16}, {512, 0, 256},  {-128, -256, 0},
        {-1, -3, 256},  {1023, -3, 256},
    };
    for (const TrigCase& c : cases) {
        EXPECT_EQ(sine(c.angle), c.sine) << "sine " << c.angle;
        EXPECT_EQ(cosine(c.angle), c.cosine) << "cosine " << c.angle;
    }
}

TEST(TrigTable, WholePartsRoundTowardsMinusInfinity) {
    const struct {
        int16_t angle;
        int sineWhole;
        int cosineWhole;
    } cases[] = {{128, 1, 0},   {122, 0, 0}, {123, 1, 0},  {134, 0, -1},
                 {300, -1, -1}, {0, 0, 1},   {257, -1, -1}};
    for (const auto& c : cases) {
        // At angle 257 the sine is -3, and -3/256 rounds down to -1, where plain integer division
        // would give 0.
        EXPECT_EQ(sineWhole(c.angle), c.sineWhole) << c.angle;
        EXPECT_EQ(cosineWhole(c.angle), c.cosineWhole) << c.angle;
    }
}

TEST(TrigTable, TheTopsOfTheWaveSpanElevenEntries) {
    for (int16_t angle = 0; angle < 512; ++angle) {
        const bool top = angle >= 123 && angle <= 133;
        const bool bottom = angle >= 379 && angle <= 389;
        EXPECT_EQ(sine(angle) == 256, top) << angle;
        EXPECT_EQ(sine(angle) == -256, bottom) << angle;
        // Half a turn further the sign flips; angles from 256 up also test wrapping, as they reach
        // 767.
        EXPECT_EQ(sine(angle), -sine(static_cast<int16_t>(angle + 256))) << angle;
    }
}

} // namespace
