#include "game/DifficultyRules.h"

#include "WorldFixture.h"
#include "actors/BulletList.h"
#include "actors/Chopper.h"
#include "actors/EnemyList.h"
#include "actors/Plane1.h"
#include "actors/Plane2.h"
#include "actors/Rocket.h"
#include "actors/UFO.h"
#include "sprites/cannon/CannonEngine.h"
#include "sprites/movement/MovementEngine.h"

#include <vector>

namespace {

using LevelRules = WorldTest;

// The calls of its cannon on which a fresh UFO fires, in its first `calls` calls, with the
// velocity of its first bullet.
struct UfoFire {
    std::vector<int> shotOnCall;
    int32_t firstVelocityX = 0;
    int32_t firstVelocityY = 0;
};
UfoFire watchAUfoFire(int calls) {
    UFO* ufo = new UFO();
    ufo->setX(100);
    ufo->setY(70);
    enemies()->add(ufo);
    enemyBullets()->clear();
    UfoFire seen;
    for (int call = 1; call <= calls; ++call) {
        const std::size_t before = enemyBullets()->size();
        ufo->getCannonEngine()->fire();
        if (enemyBullets()->size() > before)
            seen.shotOnCall.push_back(call);
    }
    if (!enemyBullets()->empty()) {
        MovementEngine* flight = enemyBullets()->at(0)->getMovementEngine();
        seen.firstVelocityX = flight->getVelocityX();
        seen.firstVelocityY = flight->getVelocityY();
    }
    return seen;
}

// What a game at each level starts with and meets, written out as a player would count it:
// NORMAL is the game as it was made.
TEST_F(LevelRules, EachLevelPlaysByItsOwnRules) {
    struct Case {
        Difficulty level;
        int32_t lives, mostLives, shieldFrames;
        int32_t rocketHits, plane1Hits, plane2Hits, ufoHits;
        std::vector<int> ufoShots; // calls of its cannon, in the first 130
        int32_t ufoBulletSpeed;    // raw units a frame; the first shot flies right
    };
    const Case cases[] = {
        {Difficulty::Easy, 3, 3, 1500, 1, 2, 2, 5, {1, 61, 121}, 256},
        {Difficulty::Normal, 3, 3, 360, 2, 4, 4, 10, {1, 31, 61, 91, 121}, 512},
        {Difficulty::Hard, 3, 3, 240, 3, 6, 6, 15, {1, 21, 41, 61, 81, 101, 121}, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.level));
        startGameAt(c.level);
        EXPECT_EQ(player()->getLives(), c.lives);
        EXPECT_EQ(player()->getMaxLives(), c.mostLives);
        EXPECT_EQ(player()->getShieldTimer(), c.shieldFrames);
        EXPECT_EQ(player()->getShieldDuration(), c.shieldFrames)
            << "a return and a shield power-up give the same time";

        EXPECT_EQ(Rocket().getHitPoints(), c.rocketHits);
        EXPECT_EQ(Plane1().getHitPoints(), c.plane1Hits);
        EXPECT_EQ(Plane2().getHitPoints(), c.plane2Hits);
        EXPECT_EQ(UFO().getHitPoints(), c.ufoHits);

        const UfoFire fire = watchAUfoFire(130);
        EXPECT_EQ(fire.shotOnCall, c.ufoShots);
        EXPECT_EQ(fire.firstVelocityX, c.ufoBulletSpeed);
        EXPECT_EQ(fire.firstVelocityY, 0);
    }
}

// A game keeps the rules it started with, whatever is chosen while it runs; the next game
// plays by the new choice.
TEST_F(LevelRules, ALevelChosenDuringAGameWaitsForTheNextGame) {
    startGameAt(Difficulty::Easy);
    setDifficulty(Difficulty::Hard);
    EXPECT_EQ(Rocket().getHitPoints(), 1);
    player()->hit();
    for (int frame = 0; frame < 240; ++frame)
        player()->update();
    EXPECT_EQ(player()->getShieldTimer(), 1500) << "back from a hit with EASY's shield";

    gameOver();
    ASSERT_TRUE(startAnotherGame());
    EXPECT_EQ(Rocket().getHitPoints(), 3);
    EXPECT_EQ(player()->getShieldTimer(), 240);
}

} // namespace
