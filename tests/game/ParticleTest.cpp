#include "game/Random.h"
#include "game/Particle.h"
#include "game/ParticleList.h"
#include "shell/Screen.h"

#include "TestDisplay.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {
void clearScreen() {
    SDL_FillRect(openTestDisplay(), nullptr, rgb(255, 255, 255));
}

// A still dot at a raw position: it neither moves nor ages, so only the edges can end it.
Particle stillDotAt(int32_t rawX, int32_t rawY, Uint32 colour) {
    Particle dot(colour, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    dot.setRawX(rawX);
    dot.setRawY(rawY);
    return dot;
}

std::vector<int> drawRands(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(nextRandom());
    return values;
}
} // namespace

// A dot lives only while all of its 2x2 pixels are inside the playfield, and a dead dot is
// never drawn.
TEST(Particle, LivesAndDrawsOnlyWhollyInsideThePlayfield) {
    struct Case {
        int32_t rawX, rawY;
        bool alive;
    };
    const Case cases[] = {
        {254 * 256, 100 * 256, true}, {254 * 256 + 1, 100 * 256, false},
        {64 * 256, 100 * 256, true},  {64 * 256 - 1, 100 * 256, false},
        {100 * 256, 238 * 256, true}, {100 * 256, 238 * 256 + 1, false},
        {100 * 256, 0, true},         {100 * 256, -1, false},
    };
    const Uint32 black = rgb(0, 0, 0);
    for (const Case& c : cases) {
        clearScreen();
        Particle dot = stillDotAt(c.rawX, c.rawY, black);
        SCOPED_TRACE(testing::Message() << "raw " << c.rawX << "," << c.rawY);
        EXPECT_EQ(dot.update(), c.alive);
        EXPECT_EQ(dot.isDead(), !c.alive);
        const int px = c.rawX >> 8, py = c.rawY >> 8;
        const Uint32 expected = c.alive ? black : rgb(255, 255, 255);
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                if (py + dy < 0)
                    continue; // the dot just above the screen has nothing to look at
                EXPECT_EQ(getPixel(openTestDisplay(), px + dx, py + dy), expected);
            }
        }
    }
}

// Limits are checked after the velocity changes, and only in the direction the
// acceleration pushes; an axis without acceleration has no limit at all.
TEST(Particle, EndsWhenItsVelocityPassesTheLimitTowardsItsAcceleration) {
    struct Case {
        int vx, ax, vy, ay;
        bool aliveAfterFirstUpdate;
    };
    const Case cases[] = {
        {0, 5, 0, 0, false},   // still with a push: dies at once, never drawn
        {0, 0, 0, 7, false},   // the same on the vertical axis
        {0, 0, 0, 0, true},    // no acceleration, no limit
        {100, -5, 0, 0, true}, // slowing, not yet turned
        {3, -5, 0, 0, false},  // turns this frame
        {-5, 5, 0, 0, true},   // reaches exactly 0: not past it
        {0, 0, -3, 3, true},   // rising dot slowed to exactly 0
        {0, 0, -3, 4, false},  // ... or turned downwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "vx " << c.vx << " ax " << c.ax << " vy " << c.vy << " ay " << c.ay);
        clearScreen();
        Particle dot(rgb(0, 0, 0), 150, 120, c.vx, c.vy, c.ax, c.ay, 0, 0, 0);
        EXPECT_EQ(dot.update(), c.aliveAfterFirstUpdate);
        EXPECT_EQ(getPixel(openTestDisplay(), dot.getX(), dot.getY()) != rgb(255, 255, 255),
                  c.aliveAfterFirstUpdate);
    }
}

TEST(Particle, LifetimeAllowsExactlyThatManyDrawsAndZeroMeansForever) {
    Particle shortLived(rgb(0, 0, 0), 150, 120, 0, 0, 0, 0, 0, 0, 3);
    int draws = 0;
    while (shortLived.update())
        ++draws;
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(shortLived.getAge(), 4u);

    Particle ageless(rgb(0, 0, 0), 150, 120, 0, 0, 0, 0, 0, 0, 0);
    for (int frame = 0; frame < 1000; ++frame)
        ASSERT_TRUE(ageless.update()) << "frame " << frame;
    EXPECT_EQ(ageless.getAge(), 0u);
}

TEST(Particle, MovesByLastFramesVelocityThenAccelerates) {
    Particle dot(rgb(0, 0, 0), 100, 100, 512, -256, -32, 16, -1000, 1000, 0);
    ASSERT_TRUE(dot.update());
    EXPECT_EQ(dot.getRawX(), 100 * 256 + 512);
    EXPECT_EQ(dot.getRawY(), 100 * 256 - 256);
    EXPECT_EQ(dot.getVx(), 480);
    EXPECT_EQ(dot.getVy(), -240);
    EXPECT_EQ(getPixel(openTestDisplay(), 102, 99), rgb(0, 0, 0));
}

// The pool never grows past 200: the oldest dot is re-used in place, as a new dot at the
// back, so a burst allocates nothing once the pool is full.
TEST(ParticleList, TheSpawnAfterTwoHundredRecyclesTheOldestInPlace) {
    openTestDisplay();
    ParticleList list;
    for (int i = 0; i < 200; ++i)
        list.addParticle(rgb(0, 0, 0), 100 + i % 50, 50, 1, 1, 0, 0, 0, 0, 50);
    Particle* oldest = list.at(0);
    Particle* secondOldest = list.at(1);
    oldest->update(); // give it some age to lose

    list.addParticle(rgb(172, 172, 172), 200, 30, -64, 96, 4, -5, -3, 3, 77);

    ASSERT_EQ(list.size(), 200u);
    EXPECT_EQ(list.at(0), secondOldest);
    ASSERT_EQ(list.at(199), oldest);
    EXPECT_EQ(oldest->getColour(), rgb(172, 172, 172));
    EXPECT_EQ(oldest->getRawX(), 200 * 256);
    EXPECT_EQ(oldest->getRawY(), 30 * 256);
    EXPECT_EQ(oldest->getVx(), -64);
    EXPECT_EQ(oldest->getVy(), 96);
    EXPECT_EQ(oldest->getAx(), 4);
    EXPECT_EQ(oldest->getAy(), -5);
    EXPECT_EQ(oldest->getVxLimit(), -3);
    EXPECT_EQ(oldest->getVyLimit(), 3);
    EXPECT_EQ(oldest->getLifetime(), 77u);
    EXPECT_EQ(oldest->getAge(), 0u);

    // A whole burst into a full pool keeps it at 200.
    list.spawnDebris(160, 120);
    EXPECT_EQ(list.size(), 200u);
}

// Explosions replay identically in every run only if each dot takes its seven random
// numbers in one fixed order. The first dot of each burst is rebuilt from the same draws.
TEST(ParticleList, SpawnsTakeSevenRandomNumbersPerDotInOrder) {
    openTestDisplay();
    struct Case {
        const char* name;
        int dots;
        int spreadX1, spreadX2, spreadY1, spreadY2;
        int minLifetime, lifetimeRange;
        int vxBias, vyBias;
        Uint32 colour;
    };
    const Case cases[] = {
        {"debris", 150, 30, 30, 30, 30, 100, 100, 0, 0, rgb(0, 0, 0)},
        {"smoke", 2, 20, 20, 10, 20, 10, 20, 5, 1, rgb(172, 172, 172)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedRandom(7);
        const std::vector<int> r = drawRands(7 * c.dots + 1);
        seedRandom(7);
        ParticleList list;
        if (c.dots == 150)
            list.spawnDebris(150, 100);
        else
            list.spawnSmoke(150, 100, c.vxBias, c.vyBias);

        EXPECT_EQ(nextRandom(), r[7 * c.dots]) << "every dot takes exactly seven numbers";
        ASSERT_EQ(list.size(), static_cast<std::size_t>(c.dots));
        const Particle* first = list.at(0);
        const int vx = (r[0] % c.spreadX1 - r[1] % c.spreadX2) * 32 - c.vxBias;
        const int vy = (r[2] % c.spreadY1 - r[3] % c.spreadY2) * 32 - c.vyBias;
        EXPECT_EQ(first->getVx(), vx);
        EXPECT_EQ(first->getVy(), vy);
        EXPECT_EQ(first->getAx(), vx > 0 ? -(r[4] % 25) : r[4] % 25);
        EXPECT_EQ(first->getAy(), vy > 0 ? -(r[5] % 25) : r[5] % 25);
        EXPECT_EQ(first->getLifetime(),
                  static_cast<uint32_t>(r[6] % c.lifetimeRange + c.minLifetime));
        EXPECT_EQ(first->getColour(), c.colour);
        EXPECT_EQ(first->getX(), 150);
        EXPECT_EQ(first->getY(), 100);
        EXPECT_EQ(first->getVxLimit(), 0);
        EXPECT_EQ(first->getVyLimit(), 0);
    }
}
