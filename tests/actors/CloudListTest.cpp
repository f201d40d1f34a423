/*
 * Checks the eight drifting clouds: how they are scattered, spawned, sorted by speed and replaced.
 * Spawning draws from the shared random sequence, so the tests seed it, predict the numbers, seed
 * it again and let the list draw the same ones. New clouds are found by comparing the list before
 * and after a step, since a sorted insert may put them anywhere. The long run at the end checks
 * that count and order hold through many replacements.
 */
#include "ActorFixtures.h"

#include "actors/CloudList.h"
#include "game/Random.h"

#include <set>
#include <string>
#include <tuple>

namespace {

class CloudListTest : public WorldTest {
  protected:
    // Equal neighbours are allowed. A failed ASSERT leaves only this helper, so the calling test
    // carries on.
    void expectOrderedBySpeed(const CloudList& list) {
        for (std::size_t i = 1; i < list.size(); ++i)
            ASSERT_LE(list.at(i - 1)->getSpeed(), list.at(i)->getSpeed()) << "at " << i;
    }

    // Compares by address, which is good only while no cloud is deleted between the two looks; the
    // long run uses identities() instead.
    std::set<Cloud*> cloudsIn(const CloudList& list) {
        std::set<Cloud*> found;
        for (std::size_t i = 0; i < list.size(); ++i)
            found.insert(list.at(i));
        return found;
    }

    // The one cloud of list that is not in before.
    Cloud* newcomer(const CloudList& list, const std::set<Cloud*>& before) {
        // Stays null when nothing is new, so callers that go on to use the result should check it.
        Cloud* found = nullptr;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!before.count(list.at(i))) {
                EXPECT_EQ(found, nullptr) << "more than one new cloud";
                found = list.at(i);
            }
        EXPECT_NE(found, nullptr);
        return found;
    }

    std::size_t indexOf(const CloudList& list, Cloud* cloud) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list.at(i) == cloud)
                return i;
        // The size stands for "not found", as no cloud can have that index.
        return list.size();
    }
};

TEST_F(CloudListTest, NewListScattersEightCloudsOverTheScreenSlowestFirst) {
    CloudList list;
    ASSERT_EQ(list.size(), 8u);
    expectOrderedBySpeed(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Cloud* cloud = list.at(i);
        SCOPED_TRACE(i);
        EXPECT_GE(cloud->getSpeed(), 64);
        EXPECT_LE(cloud->getSpeed(), 127);
        EXPECT_GE(cloud->getY(), 0);
        EXPECT_LE(cloud->getY(), 239);
        // At the left limit a cloud lies just outside the playfield, its right edge touching
        // column 64; at 255 only its first column is inside.
        EXPECT_GE(cloud->getX(), 64 - cloud->getWidth());
        EXPECT_LE(cloud->getX(), 255);
    }
}

TEST_F(CloudListTest, SpawnDrawsSpeedPictureHeightRowAndColumnInThatOrder) {
    const int bitmaps[] = {picture::kCloud2, picture::kCloud4, picture::kCloud5};
    for (bool scatter : {false, true}) {
        for (unsigned seed : {1u, 7u, 42u, 1000u}) {
            SCOPED_TRACE(std::string(scatter ? "scattered" : "above the screen") + ", seed " +
                         std::to_string(seed));
            // Built before seeding, because scattering its own eight clouds uses up random
            // numbers.
            CloudList list;
            seedRandom(seed);
            int speed = nextRandom() % 64 + 64;
            int picture = bitmaps[nextRandom() % 3];
            // Drawn in both modes, though a scattered cloud takes its row from the next number;
            // leaving it out would shift all later draws.
            int heightDraw = nextRandom();
            int rowDraw = scatter ? nextRandom() : 0;
            int columnDraw = nextRandom();
            // The number after the last one the spawn should use. Getting it again after the real
            // spawn proves that neither more nor fewer were drawn.
            int next = nextRandom();

            std::set<Cloud*> before = cloudsIn(list);
            seedRandom(seed);
            list.spawnCloud(scatter);
            EXPECT_EQ(nextRandom(), next);

            Cloud* cloud = newcomer(list, before);
            ASSERT_NE(cloud, nullptr);
            int w = surfaceOf(picture)->w;
            int h = surfaceOf(picture)->h;
            EXPECT_EQ(cloud->getSpeed(), speed);
            EXPECT_EQ(surfaceShown(*cloud), surfaceOf(picture));
            // Above the screen, a height of 20 gives rows from -40 to -21, so the lower edge is
            // off the screen whatever the draw.
            EXPECT_EQ(cloud->getY(), scatter ? rowDraw % 240 : heightDraw % h - 2 * h);
            // For a width of 50 the remainder runs from 0 to 241, giving columns 14 to 255.
            EXPECT_EQ(cloud->getX(), columnDraw % (w + 192) - w + 64);
            expectOrderedBySpeed(list);
        }
    }
}

TEST_F(CloudListTest, NewCloudGoesBeforeCloudsOfEqualSpeed) {
    CloudList list;
    seedRandom(5);
    std::set<Cloud*> before = cloudsIn(list);
    list.spawnCloud(false);
    Cloud* first = newcomer(list, before);
    before = cloudsIn(list);
    // Speed is the first number drawn, so the same seed repeats it.
    seedRandom(5); // the same speed again
    list.spawnCloud(false);
    Cloud* second = newcomer(list, before);
    ASSERT_EQ(first->getSpeed(), second->getSpeed());

    std::size_t at = indexOf(list, second);
    EXPECT_EQ(indexOf(list, first), at + 1);
    // Strictly slower clouds before it mean that it stands ahead of all its equals, including any
    // among the first eight.
    for (std::size_t i = 0; i < at; ++i)
        EXPECT_LT(list.at(i)->getSpeed(), second->getSpeed());
}

// A cloud never changes its speed or its column; with its address that tells it apart from
// a newcomer that the allocator put in the place of one just deleted.
using CloudIdentity = std::tuple<Cloud*, int32_t, int32_t>;

std::set<CloudIdentity> identities(const CloudList& list) {
    std::set<CloudIdentity> found;
    for (std::size_t i = 0; i < list.size(); ++i)
        found.insert({list.at(i), list.at(i)->getSpeed(), list.at(i)->getRawX()});
    return found;
}

// Compares the list before and after each pass; a cloud whose identity was not there before counts
// as a replacement.
TEST_F(CloudListTest, EveryPassLeavesEightCloudsInOrderReplacingThoseGoneAboveTheScreen) {
    CloudList list;
    int replaced = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        std::set<CloudIdentity> before = identities(list);
        list.updateAll();
        ASSERT_EQ(list.size(), 8u) << "frame " << frame;
        expectOrderedBySpeed(list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            Cloud* cloud = list.at(i);
            if (before.count({cloud, cloud->getSpeed(), cloud->getRawX()}))
                continue;
            ++replaced;
            // A replacement starts wholly above the screen, not yet moved.
            int h = cloud->getHeight();
            // The same range as a spawn above the screen. A replacement that had also been moved
            // in this pass could fall outside it.
            EXPECT_GE(cloud->getY(), -2 * h);
            EXPECT_LE(cloud->getY(), -h - 1);
        }
    }
    // More than eight means that at least one replacement has itself been replaced, not just the
    // first clouds.
    EXPECT_GT(replaced, 8);
}

} // namespace
