/*
 * Checks a bullet list in two roles: testing its bullets against a sprite, and moving them frame
 * by frame. The hit tests share a fixture with one solid target, drop bullets on or away from it,
 * then compare the returned damage, the finished flags and the sounds started. The flight test
 * uses a separate list for each kind of bullet and follows its raw position over three updates.
 */
#include "ActorFixtures.h"

#include "actors/BulletList.h"
#include "actors/ChopperBulletBasic.h"
#include "actors/EnemyBulletBasic.h"

#include <functional>
#include <string>

namespace {

// OverUsedUp lies on the target like Over, but is already finished when it joins the list.
enum Spot { Over, Away, OverUsedUp };

class BulletListTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        picture = makeKeyedPicture(40, 40, rgb(0, 0, 0));
        target = std::make_unique<SolidEnemy>(picture.get(), 100, 100, 0, 1);
    }

    BulletBase* addBullet(Spot spot) {
        auto* bullet = new EnemyBulletBasic();
        // Inside the solid target's box, any solid pixel of the bullet touches it.
        bullet->setX(spot == Away ? 200 : 110);
        // The target covers 100 to 139 on both axes, so (200, 10) misses it both ways.
        bullet->setY(spot == Away ? 10 : 110);
        if (spot == OverUsedUp)
            bullet->kill();
        list.add(bullet);
        return bullet;
    }

    // Members are destroyed in reverse order, so the target goes before the picture its render
    // engine points to.
    SurfacePtr picture;
    std::unique_ptr<SolidEnemy> target;
    BulletList list;
};

struct HitCase {
    std::string name;
    std::vector<Spot> bullets;
    // What hitTest must return: the damage of the bullet that landed, or -1 when none did.
    int32_t damage;
    std::vector<bool> finishedAfter;
};

TEST_F(BulletListTest, HitTestUsesUpTheFirstLiveBulletThatTouches) {
    const std::vector<HitCase> cases = {
        {"empty list", {}, -1, {}},
        {"nothing touches", {Away, Away}, -1, {false, false}},
        {"first touching in list order", {Away, Over, Over}, 1, {false, true, false}},
        {"a used-up bullet never hits twice", {OverUsedUp, Over}, 1, {true, true}},
        {"only used-up bullets touch", {OverUsedUp}, -1, {true}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        list.clear();
        // The paused mixer finishes nothing by itself, so a clank from the previous case would
        // still be counted here.
        sounds.clear();
        for (Spot spot : c.bullets)
            addBullet(spot);

        EXPECT_EQ(list.hitTest(target.get()), c.damage);

        std::vector<bool> finished;
        for (std::size_t i = 0; i < list.size(); ++i)
            finished.push_back(list.at(i)->isFinished());
        EXPECT_EQ(finished, c.finishedAfter);
        std::vector<int> expectedSounds;
        // A hit clanks once; a miss must stay silent.
        if (c.damage >= 0)
            expectedSounds.push_back(kSoundClank);
        EXPECT_EQ(sounds.playing(), expectedSounds);
        EXPECT_EQ(list.size(), c.bullets.size()) << "the hit test never removes a bullet";
    }
}

TEST_F(BulletListTest, OverlappingBulletsLandOnePerCall) {
    BulletBase* first = addBullet(Over);
    BulletBase* second = addBullet(Over);

    EXPECT_EQ(list.hitTest(target.get()), 1);
    EXPECT_TRUE(first->isFinished());
    EXPECT_FALSE(second->isFinished());
    EXPECT_EQ(list.hitTest(target.get()), 1);
    EXPECT_TRUE(second->isFinished());
    // Both bullets still lie on the target, but being used up they no longer count, so the answer
    // is -1 again.
    EXPECT_EQ(list.hitTest(target.get()), -1);
}

struct FlightCase {
    std::string name;
    std::function<BulletBase*()> make;
    // In raw units, 256 to the pixel: 3 pixels up is -768, 2 pixels down is 512.
    int32_t rawStepY;
    int bitmap;
};

TEST_F(BulletListTest, EachKindFliesStraightAtItsSpeedWithItsPicture) {
    const std::vector<FlightCase> cases = {
        {"player's shot: up 3 px", [] { return new ChopperBulletBasic(); }, -768,
         picture::kPlayerBullet},
        {"enemy's shot: down 2 px", [] { return new EnemyBulletBasic(); }, 512,
         picture::kEnemyBullet},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        BulletList flying;
        BulletBase* bullet = c.make();
        bullet->setX(150);
        bullet->setY(120);
        flying.add(bullet);

        for (int frame = 1; frame <= 3; ++frame) {
            flying.updateAll();
            // Measured from the start, so an error in any frame shows. The player's shot after
            // frame 3 is at 30720 - 2304 = 28416, which is pixel row 111.
            EXPECT_EQ(bullet->getRawY(), pixelToRaw(120) + frame * c.rawStepY);
            EXPECT_EQ(bullet->getRawX(), pixelToRaw(150));
        }
        EXPECT_EQ(surfaceShown(*bullet), surfaceOf(c.bitmap));
        EXPECT_EQ(bullet->getDamage(), 1);
    }
}

} // namespace
