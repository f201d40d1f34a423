/*
 * Checks what sets the enemy types apart: hits to destroy, score, smoke, shots, pictures and
 * flight. The destruction test feeds an enemy one new bullet per update until it finishes, then
 * reads the world's score and its particle, effect and bullet lists. The other tests update
 * enemies with no bullets added and look at the picture shown or the raw position.
 */
#include "ActorFixtures.h"

#include "actors/BulletList.h"
#include "actors/Plane1.h"
#include "actors/Plane2.h"
#include "actors/Rocket.h"
#include "actors/ScoreBubble.h"
#include "actors/UFO.h"
#include "game/ParticleList.h"
#include "sprites/SpriteList.h"
#include "sprites/movement/MovementEngine.h"

#include <functional>
#include <string>

namespace {

struct TypeCase {
    std::string name;
    std::function<Enemy*()> make;
    int hitsToDestroy;
    uint32_t score;
    int bubbleBitmap;
    bool dropsPowerup;
    // Added by each update, the destroying one included: Plane1 leaves 4 * 2 = 8 particles beside
    // the burst's 150, so 158 in all.
    std::size_t smokePerUpdate;
    std::size_t shotsInFirstUpdate;
};

class EnemyTypesTest : public WorldTest {};

TEST_F(EnemyTypesTest, EachTypeTakesItsHitsScoresAndTrailsItsSmoke) {
    const std::vector<TypeCase> cases = {
        {"Plane1", [] { return new Plane1(); }, 4, 500, picture::kScoreBubble500, false, 2, 0},
        {"Plane2", [] { return new Plane2(); }, 4, 500, picture::kScoreBubble500, false, 2, 0},
        {"Rocket", [] { return new Rocket(); }, 2, 100, picture::kScoreBubble100, false, 2, 0},
        {"UFO", [] { return new UFO(); }, 10, 1000, picture::kScoreBubble1000, true, 0, 1},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetScore();
        // The checks below compare whole list sizes, so anything left by the previous case would
        // be counted again.
        particles()->clear();
        effects()->clear();
        enemyBullets()->clear();
        std::unique_ptr<Enemy> enemy(c.make());
        enemy->setX(120);
        enemy->setY(60);

        int hits = 0;
        // The limit of 20 is twice the toughest case and ends the loop if an enemy never finishes.
        while (!enemy->isFinished() && hits < 20) {
            playerBullets()->add(new BlanketBullet());
            enemy->update();
            ++hits;
            if (hits == 1) {
                EXPECT_EQ(particles()->size(), c.smokePerUpdate);
                EXPECT_EQ(enemyBullets()->size(), c.shotsInFirstUpdate);
            }
        }

        EXPECT_EQ(hits, c.hitsToDestroy);
        EXPECT_EQ(getScore(), c.score);
        // The destroying update still trails its smoke, after the burst.
        EXPECT_EQ(particles()->size(), 150 + c.smokePerUpdate * c.hitsToDestroy);
        // The score bubble is read at index 0, so it has to enter the list before a dropped
        // powerup.
        ASSERT_EQ(effects()->size(), c.dropsPowerup ? 2u : 1u);
        EXPECT_EQ(surfaceShown(*effects()->at(0)), surfaceOf(c.bubbleBitmap));
    }
}

// Stands the plane still with a given sideways step, as if the curve had just made it.
class SidewaysStep : public MovementEngine {
  public:
    explicit SidewaysStep(int step) { velocityX = step; }
    bool move() override { return true; }
};

TEST_F(EnemyTypesTest, Plane1BanksOnlyForSidewaysStepsBeyondTwo) {
    // Steps are raw units, 256 to a pixel, so a plane already banks at 3/256 of a pixel per frame;
    // -2 to 2 stays level.
    const std::vector<std::pair<int, int>> stepToBitmap = {
        {-300, picture::kPlane1BankLeft}, {-3, picture::kPlane1BankLeft},
        {-2, picture::kPlane1Level},      {0, picture::kPlane1Level},
        {2, picture::kPlane1Level},       {3, picture::kPlane1BankRight},
        {300, picture::kPlane1BankRight},
    };
    for (auto [step, bitmap] : stepToBitmap) {
        SCOPED_TRACE(step);
        Plane1 plane;
        plane.setX(120);
        plane.setY(60);
        ASSERT_TRUE(plane.setMovementEngine(new SidewaysStep(step)));
        plane.update();
        EXPECT_EQ(surfaceShown(plane), surfaceOf(bitmap));
    }
}

TEST_F(EnemyTypesTest, PlanesAndRocketsFlyDownOnePixelPerFrame) {
    const std::vector<std::pair<std::string, std::function<Enemy*()>>> makers = {
        {"Plane2", [] { return new Plane2(); }},
        {"Rocket", [] { return new Rocket(); }},
    };
    for (const auto& [name, make] : makers) {
        SCOPED_TRACE(name);
        std::unique_ptr<Enemy> enemy(make());
        enemy->setX(120);
        enemy->setY(60);
        for (int frame = 1; frame <= 3; ++frame) {
            enemy->update();
            // Comparing raw values also catches a drift smaller than a pixel: after frame 3 the
            // enemy must be at exactly 63 pixels, with no fraction.
            EXPECT_EQ(enemy->getRawY(), pixelToRaw(60 + frame));
            EXPECT_EQ(enemy->getRawX(), pixelToRaw(120));
        }
    }
}

TEST_F(EnemyTypesTest, UfoHoversWhereItWasPlaced) {
    UFO ufo;
    ufo.setX(120);
    ufo.setY(60);
    for (int frame = 0; frame < 100; ++frame)
        ufo.update();
    EXPECT_EQ(ufo.getRawX(), pixelToRaw(120));
    EXPECT_EQ(ufo.getRawY(), pixelToRaw(60));
    EXPECT_FALSE(ufo.isFinished());
    // Counting updates from 0, the shots fall on 0, 30, 60 and 90.
    EXPECT_EQ(enemyBullets()->size(), 4u) << "one shot every 30 frames from the first";
}

} // namespace
