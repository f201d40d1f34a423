#include "game/Level.h"
#include "game/Random.h"

#include "WorldFixture.h"
#include "actors/EnemyList.h"
#include "actors/MissionText.h"
#include "actors/Plane1.h"
#include "actors/Plane2.h"
#include "actors/Rocket.h"
#include "actors/UFO.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "sprites/SpriteList.h"
#include "sprites/movement/MovementEngine.h"
#include "sprites/render/RenderEngine.h"

#include <array>
#include <string>
#include <vector>

namespace {

// What one update of the script added to the world, by kind, in order.
std::string kindsAddedSince(std::size_t enemiesBefore) {
    std::string kinds;
    for (std::size_t i = enemiesBefore; i < enemies()->size(); ++i) {
        Enemy* enemy = enemies()->at(i);
        if (dynamic_cast<Rocket*>(enemy))
            kinds += "R";
        else if (dynamic_cast<Plane1*>(enemy))
            kinds += "1";
        else if (dynamic_cast<Plane2*>(enemy))
            kinds += "2";
        else if (dynamic_cast<UFO*>(enemy))
            kinds += "U";
    }
    return kinds;
}

// The next ten numbers the generator would give after seedRandom(seed).
std::array<int, 10> randsAfterSeed(unsigned seed) {
    seedRandom(seed);
    std::array<int, 10> values;
    for (int& value : values)
        value = nextRandom();
    seedRandom(seed);
    return values;
}

// How many numbers were drawn since seedRandom(seed), judged by the next one.
int drawnSince(const std::array<int, 10>& sequence) {
    const int next = nextRandom();
    for (int i = 0; i < static_cast<int>(sequence.size()); ++i)
        if (sequence[i] == next)
            return i;
    return -1;
}
} // namespace

using LevelTimeline = WorldTest;

// Fixed entries of the four timelines: what each frame adds, where it leaves the script,
// and that none of them draws a random number.
TEST_F(LevelTimeline, FixedEntriesSpawnBannerAndAdvanceAsScripted) {
    struct Case {
        int32_t mission;
        uint32_t frame;
        const char* enemiesAdded; // R rocket, 1 Plane1, 2 Plane2, U UFO, in order
        int bannerBitmap;         // -1: no banner
        int32_t nextMission;
        uint32_t nextFrame;
    };
    using namespace picture;
    const Case cases[] = {
        {1, 0, "", -1, 1, 1},
        {1, 1, "", kMission1Banner, 1, 2},
        {1, 300, "R", -1, 1, 301},
        {1, 900, "R", -1, 1, 901},
        {1, 1000, "", -1, 1, 1001},
        {1, 4000, "", -1, 1, 4001},
        {1, 4100, "U", -1, 1, 4101},
        {1, 4500, "1", -1, 1, 4501},
        {1, 4530, "", -1, 1, 4531},
        {1, 4800, "1", -1, 1, 4801},
        {1, 4860, "", -1, 1, 4861},
        {1, 5200, "", -1, 2, 1},
        {2, 1, "", kMission2Banner, 2, 2},
        {2, 300, "122", -1, 2, 301},
        {2, 500, "", -1, 3, 1},
        {3, 1, "", kMission3Banner, 3, 2},
        {3, 500, "", -1, 4, 1},
        {4, 1, "", kMission4Banner, 4, 2},
        {4, 300, "122", -1, 4, 301},
        {4, 500, "", -1, 1, 1},
        {0, 1, "", -1, 0, 2},
        {5, 300, "", -1, 5, 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << " frame " << c.frame);
        level()->setMission(c.mission);
        level()->setFrameCounter(c.frame);
        const std::size_t enemiesBefore = enemies()->size();
        effects()->clear();
        const auto sequence = randsAfterSeed(99);

        level()->update();

        EXPECT_EQ(kindsAddedSince(enemiesBefore), c.enemiesAdded);
        if (c.bannerBitmap < 0) {
            EXPECT_EQ(effects()->size(), 0u);
        } else {
            ASSERT_EQ(effects()->size(), 1u);
            ASSERT_NE(dynamic_cast<MissionText*>(effects()->at(0)), nullptr);
            EXPECT_EQ(effects()->at(0)->getRenderEngine()->getSurface(), surfaceOf(c.bannerBitmap));
        }
        EXPECT_EQ(level()->getMission(), c.nextMission);
        EXPECT_EQ(level()->getFrameCounter(), c.nextFrame);
        EXPECT_EQ(drawnSince(sequence), 0) << "a fixed entry draws no random number";
    }
}

TEST_F(LevelTimeline, SpawnsEnterFromAboveAtTheirColumnAndTheUfoHovers) {
    struct Case {
        int32_t mission;
        uint32_t frame;
        std::vector<int> xs;
    };
    const Case cases[] = {
        {1, 300, {90}},  {1, 420, {215}}, {1, 540, {110}},         {1, 660, {195}},
        {1, 780, {130}}, {1, 900, {175}}, {2, 300, {70, 80, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << " frame " << c.frame);
        enemies()->clear();
        level()->setMission(c.mission);
        level()->setFrameCounter(c.frame);
        level()->update();
        ASSERT_EQ(enemies()->size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            Enemy* enemy = enemies()->at(i);
            EXPECT_EQ(enemy->getY(), -enemy->getHeight()) << "its bottom on the top edge";
            if (dynamic_cast<Plane1*>(enemy))
                continue; // the curve sets a Plane1's column itself
            EXPECT_EQ(enemy->getX(), c.xs[i]);
        }
    }

    enemies()->clear();
    level()->setFrameCounter(Level::kMission1UfoFrame);
    level()->setMission(1);
    level()->update();
    ASSERT_EQ(enemies()->size(), 1u);
    EXPECT_EQ(enemies()->at(0)->getX(), 100);
    EXPECT_EQ(enemies()->at(0)->getY(), 70);
}

// Each mission start repaints the graphics in the mission's colour: grey, yellow, green,
// blue, and grey again when the first mission comes round.
TEST_F(LevelTimeline, MissionStartRecoloursTheGraphicsAndRepaintsTheScore) {
    struct Case {
        int32_t mission;
        Uint8 r, g, b;
    };
    const Case cases[] = {
        {2, 250, 252, 96}, {3, 51, 165, 51}, {4, 33, 134, 255}, {1, 172, 172, 172}};
    addScore(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission);
        SDL_Rect panel = {256, 0, 64, 240};
        SDL_FillRect(openTestDisplay(), &panel, rgb(0, 0, 255));
        level()->setMission(c.mission);
        level()->setFrameCounter(Level::kMissionStartFrame);
        level()->update();
        EXPECT_EQ(getTint(), rgb(c.r, c.g, c.b));
        // The score cell sits on the repainted panel: its red fill is back.
        bool redSeen = false;
        for (int i = 0; i < surfaceOf(picture::kDigit0)->w; ++i)
            redSeen =
                redSeen || getPixel(openTestDisplay(), kScoreX + i, kScoreY) == rgb(255, 0, 0);
        EXPECT_TRUE(redSeen);
        EXPECT_EQ(getPixel(openTestDisplay(), 300, 200),
                  getPixel(surfaceOf(picture::kBackground), 300, 200))
            << "the background is drawn over the panel again";
    }
}

// Waves draw from the shared generator in a fixed order: one number for the chance; on a
// hit, one for the count and two per rocket (column, then speed). How often a wave comes
// and how many rockets it may bring are the level's: NORMAL one frame in 30 with up to
// three, EASY one in 60 with up to two, HARD one in 24 with up to three.
TEST_F(LevelTimeline, RocketWavesDrawTheirNumbersInOrder) {
    struct Case {
        Difficulty level;
        int chance;
        int mostRockets;
    };
    const Case cases[] = {
        {Difficulty::Normal, 30, 3}, {Difficulty::Easy, 60, 2}, {Difficulty::Hard, 24, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.level));
        startGameAt(c.level);
        std::vector<int> wavesOfSize(c.mostRockets + 1);
        for (uint32_t frame = Level::kFirstWaveFrame; frame <= Level::kLastWaveFrame; ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            enemies()->clear();
            level()->setMission(1);
            level()->setFrameCounter(frame);
            const auto r = randsAfterSeed(frame);

            level()->update();

            const int drawn = drawnSince(r);
            if (r[0] % c.chance != 0) {
                ASSERT_EQ(drawn, 1);
                ASSERT_EQ(enemies()->size(), 0u);
                continue;
            }
            const int count = r[1] % (c.mostRockets + 1);
            ++wavesOfSize[count];
            ASSERT_EQ(drawn, 2 + 2 * count);
            ASSERT_EQ(enemies()->size(), static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                Enemy* rocket = enemies()->at(i);
                ASSERT_NE(dynamic_cast<Rocket*>(rocket), nullptr);
                EXPECT_EQ(rocket->getX(), r[2 + 2 * i] % 192 + 64);
                EXPECT_EQ(rocket->getY(), -rocket->getHeight());
                EXPECT_EQ(rocket->getMovementEngine()->getVelocityY(), r[3 + 2 * i] % 256 + 128);
            }
        }
        for (int size = 0; size <= c.mostRockets; ++size)
            EXPECT_GT(wavesOfSize[size], 0) << "no wave of " << size << " rockets was seen";
    }
}
