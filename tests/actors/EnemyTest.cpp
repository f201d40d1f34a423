/*
 * Covers an enemy's life from the first hit to its end: blinking, losing hit points, destruction
 * by shots or ramming, and what it leaves behind. Shots are placed in the player's bullet list and
 * take effect when the enemy updates, while other tests call destroy() or the enemy list's
 * ramTest() directly. Results are read from the game's shared score, effects, particles and
 * sounds, so tests that loop over cases reset what they count before each one. The random numbers
 * used by destruction are checked against a replay of the same seed.
 */
#include "ActorFixtures.h"

#include "actors/BulletList.h"
#include "actors/EnemyBulletBasic.h"
#include "actors/EnemyList.h"
#include "actors/ExtraLifePowerup.h"
#include "actors/ScoreBubble.h"
#include "actors/ShieldPowerup.h"
#include "game/ParticleList.h"
#include "game/Random.h"
#include "sprites/SpriteList.h"

#include <set>
#include <string>

namespace {

class EnemyTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        picture = makeKeyedPicture(40, 40, rgb(0, 0, 0));
    }

    // A player bullet lying inside the enemy's box; it stays put, since the bullet
    // list's own pass is not run here.
    void shootAt(Enemy& enemy) {
        // The class of bullet does not matter here: being in the player's list is what makes it
        // count against enemies.
        auto* bullet = new EnemyBulletBasic();
        bullet->setX(enemy.getX() + 10);
        bullet->setY(enemy.getY() + 10);
        playerBullets()->add(bullet);
    }

    // One frame of the enemy alone; true when it was drawn.
    bool updateAndSeeDrawn(Enemy& enemy) {
        // The enemy is solid black, so the probed pixel stops being white only if this update drew
        // it. The bullet itself is not drawn, as its list does not run.
        fillPlayfield();
        enemy.update();
        return getPixel(getDisplay(), enemy.getX() + 5, enemy.getY() + 5) != rgb(255, 255, 255);
    }

    // Enemies' render engines keep a bare pointer to this surface, so it is a member and lasts
    // until after TearDown.
    SurfacePtr picture;
};

struct FlashCase {
    std::string name;
    // Numbers of the updates, from 0, that find a new bullet waiting; drawn holds one expected
    // result per update and sets how many are run.
    std::set<int> shotFrames;
    std::vector<bool> drawn;
};

// The enemy is drawn before its hit is found, so the update that takes the hit still shows it.
// With shots at 0 and 1, update 1 is hidden by the first hit and takes the second, which hides 2
// and 3; update 4 shows it again.
TEST_F(EnemyTest, HitEnemyBlinksOutForTheTwoUpdatesAfterEachHit) {
    const std::vector<FlashCase> cases = {
        {"never hit", {}, {true, true, true, true}},
        {"one hit", {0}, {true, false, false, true, true}},
        {"a second hit while blinking starts the two updates again",
         {0, 1},
         {true, false, false, false, true}},
    };
    for (const FlashCase& c : cases) {
        SCOPED_TRACE(c.name);
        SolidEnemy enemy(picture.get(), 100, 100, 0, 10);
        std::vector<bool> drawn;
        for (std::size_t frame = 0; frame < c.drawn.size(); ++frame) {
            if (c.shotFrames.count(static_cast<int>(frame)))
                shootAt(enemy);
            drawn.push_back(updateAndSeeDrawn(enemy));
        }
        EXPECT_EQ(drawn, c.drawn);
        // A hidden enemy can still be hit: both shots of the last case count.
        EXPECT_EQ(enemy.getHitPoints(), 10 - static_cast<int>(c.shotFrames.size()));
    }
}

// An update takes at most one bullet, so the second waits for the next one even though both
// already touch.
TEST_F(EnemyTest, TwoBulletsOnOneEnemyLandInTwoUpdates) {
    SolidEnemy enemy(picture.get(), 100, 100, 0, 10);
    shootAt(enemy);
    shootAt(enemy);
    enemy.update();
    EXPECT_EQ(enemy.getHitPoints(), 9);
    enemy.update();
    EXPECT_EQ(enemy.getHitPoints(), 8);
}

TEST_F(EnemyTest, EnemyGoesDownOnTheHitThatBringsItsPointsToZero) {
    SolidEnemy enemy(picture.get(), 100, 100, 100, 3);
    for (int hit = 1; hit <= 3; ++hit) {
        // Checked before each shot, so going down one hit early fails as well.
        EXPECT_FALSE(enemy.isFinished()) << "before hit " << hit;
        shootAt(enemy);
        enemy.update();
    }
    EXPECT_TRUE(enemy.isFinished());
    EXPECT_EQ(getScore(), 100u);
}

// Ramming finishes the enemy but leaves it in the list until the next pass, in which a waiting
// bullet can still reach it. That late hit must not score, burst or leave a bubble a second time.
TEST_F(EnemyTest, RammedEnemyShotInItsLastUpdateGoesDownOnlyOnce) {
    SurfacePtr rammerPicture = makeKeyedPicture(20, 20, rgb(0, 0, 0));
    SolidEnemy rammer(rammerPicture.get(), 110, 110, 0, 1);
    // On the heap because the list takes it over. The pass below removes it, so the pointer must
    // not be used after that.
    auto* enemy = new SolidEnemy(picture.get(), 100, 100, 100, 1);
    enemies()->add(enemy);
    ASSERT_TRUE(enemies()->ramTest(&rammer));
    shootAt(*enemy);

    enemies()->updateAll(); // its last update, then it is gone

    EXPECT_TRUE(enemies()->empty());
    EXPECT_EQ(getScore(), 100u);
    EXPECT_EQ(effects()->size(), 1u) << "one score bubble";
    EXPECT_EQ(particles()->size(), 150u) << "one burst";
    EXPECT_TRUE(playerBullets()->at(0)->isFinished()) << "the bullet is still used up";
}

struct DestroyCase {
    int32_t points;
    // Only 100, 500 and 1000 have a bubble; 250 still scores, but shows nothing.
    int bubbleBitmap; // -1: no bubble
};

TEST_F(EnemyTest, DestructionScoresBurstsBangsAndLeavesTheBubbleOfItsValue) {
    const std::vector<DestroyCase> cases = {
        {100, picture::kScoreBubble100},
        {500, picture::kScoreBubble500},
        {1000, picture::kScoreBubble1000},
        {0, -1},
        {250, -1},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.points);
        resetScore();
        particles()->clear();
        effects()->clear();
        sounds.clear();
        SolidEnemy enemy(picture.get(), 100, 100, c.points, 1);
        // A fraction in the position: the bubble must keep it.
        enemy.setRawX(enemy.getRawX() + 77);
        enemy.setRawY(enemy.getRawY() + 13);

        // Called without a bullet, so the explosion is the only sound expected, with no clank.
        enemy.destroy();

        EXPECT_TRUE(enemy.isFinished());
        EXPECT_EQ(getScore(), static_cast<uint32_t>(c.points));
        EXPECT_EQ(particles()->size(), 150u);
        EXPECT_EQ(sounds.playing(), std::vector<int>{kSoundExplosion});
        if (c.bubbleBitmap < 0) {
            EXPECT_TRUE(effects()->empty());
            continue;
        }
        ASSERT_EQ(effects()->size(), 1u);
        auto* bubble = dynamic_cast<ScoreBubble*>(effects()->at(0));
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(surfaceShown(*bubble), surfaceOf(c.bubbleBitmap));
        EXPECT_EQ(bubble->getRawX(), enemy.getRawX());
        EXPECT_EQ(bubble->getRawY(), enemy.getRawY());
    }
}

// Replays the expected draws first, then seeds again and destroys the enemy. Both must leave the
// sequence at the same number, or everything random later in a run would change.
TEST_F(EnemyTest, OnlyACarrierDrawsOneRandomNumberAfterTheDebrisForItsPowerup) {
    for (bool carrier : {false, true}) {
        for (unsigned seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(carrier ? "carrier" : "no carrier") + ", seed " +
                         std::to_string(seed));
            particles()->clear();
            effects()->clear();

            // What the shared sequence must look like: the burst, the drop, then the rest.
            ParticleList scratch;
            seedRandom(seed);
            // A throwaway list uses up the numbers of a real burst, so the test need not know how
            // many that is. It relies on the count not depending on the position.
            scratch.spawnDebris(0, 0);
            int drop = carrier ? nextRandom() % 2 : -1;
            int expectedNext = nextRandom();

            // Worth no points, so no score bubble joins the effects and the power-up is the only
            // entry.
            SolidEnemy enemy(picture.get(), 100, 100, 0, 1);
            // 200 raw units are less than a pixel, so getX() is unchanged and the power-up must
            // start without the fraction, unlike a score bubble.
            enemy.setRawX(enemy.getRawX() + 200); // whole pixels for the power-up
            enemy.setCarriesPowerup(carrier);
            seedRandom(seed);
            enemy.destroy();
            EXPECT_EQ(nextRandom(), expectedNext);

            if (!carrier) {
                EXPECT_TRUE(effects()->empty());
                continue;
            }
            ASSERT_EQ(effects()->size(), 1u);
            GameSprite* powerup = effects()->at(0);
            // An even number drops a shield, an odd one an extra life.
            if (drop == 0)
                EXPECT_NE(dynamic_cast<ShieldPowerup*>(powerup), nullptr);
            else
                EXPECT_NE(dynamic_cast<ExtraLifePowerup*>(powerup), nullptr);
            EXPECT_EQ(powerup->getRawX(), pixelToRaw(enemy.getX()));
            EXPECT_EQ(powerup->getRawY(), pixelToRaw(enemy.getY()));
        }
    }
}

enum Place { Touching, Clear, TouchingButFinished };

struct RamCase {
    std::string name;
    std::vector<Place> enemies;
    int destroyed; // index of the enemy destroyed, -1 for none
};

TEST_F(EnemyTest, RamTestDestroysOnlyTheFirstLiveEnemyTouching) {
    const std::vector<RamCase> cases = {
        {"empty list", {}, -1},
        {"nothing touches", {Clear, Clear}, -1},
        {"first touching in list order", {Clear, Touching, Touching}, 1},
        {"finished enemies are skipped", {TouchingButFinished, Touching}, 1},
        {"only finished enemies touch", {TouchingButFinished}, -1},
    };
    SurfacePtr rammerPicture = makeKeyedPicture(20, 20, rgb(0, 0, 0));
    for (const RamCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetScore();
        effects()->clear();
        particles()->clear();
        sounds.clear();
        // The rammer covers 150 to 169 on both axes and is not in the list, so it cannot be tested
        // against itself.
        SolidEnemy rammer(rammerPicture.get(), 150, 150, 0, 1);
        EnemyList list;
        for (Place place : c.enemies) {
            // Enemies are 40 pixels high: at 140 one covers rows 140 to 179 and surrounds the
            // rammer, while at 60 it ends at row 99, well above it.
            int at = place == Clear ? 60 : 140;
            auto* enemy = new SolidEnemy(picture.get(), 140, at, 500, 4);
            if (place == TouchingButFinished)
                enemy->kill();
            list.add(enemy);
        }

        EXPECT_EQ(list.ramTest(&rammer), c.destroyed >= 0);

        for (std::size_t i = 0; i < list.size(); ++i) {
            // Enemies finished beforehand stay finished, so the flag alone does not tell which one
            // was rammed.
            bool wasFinished = c.enemies[i] == TouchingButFinished;
            EXPECT_EQ(list.at(i)->isFinished(), wasFinished || static_cast<int>(i) == c.destroyed)
                << "enemy " << i;
        }
        if (c.destroyed < 0) {
            EXPECT_TRUE(sounds.playing().empty());
            EXPECT_EQ(getScore(), 0u);
            continue;
        }
        // Scored and burst exactly as if shot down, with the clank of the collision.
        EXPECT_EQ(sounds.playing(), (std::vector<int>{kSoundExplosion, kSoundClank}));
        // The full value at once, although the enemy had four hit points left.
        EXPECT_EQ(getScore(), 500u);
        EXPECT_EQ(effects()->size(), 1u);
        EXPECT_EQ(particles()->size(), 150u);
    }
}

} // namespace
