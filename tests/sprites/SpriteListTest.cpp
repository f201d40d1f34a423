/*
 * Checks the order in which a SpriteList updates and deletes its sprites. Each test fills a list
 * with Scripted sprites that share one Log, runs passes with updateAll, and compares the log with
 * an exact sequence, so a skipped, repeated or misplaced update or deletion fails it. A Log is
 * declared before the list that uses it, because sprites still in the list write to it from their
 * destructors.
 */
#include "sprites/SpriteList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A sprite that notes its updates and deletion, and can be told to finish in its next
// update or to add another sprite to its list while it is updated.
class Scripted : public GameSprite {
  public:
    Scripted(Log& log, std::string name, bool finishes = false)
        : log(log), name(std::move(name)), finishes(finishes) {}
    ~Scripted() override { log.push_back("delete " + name); }
    bool update() override {
        // Logged before anything else, so the name appears even for the update in which the sprite
        // finishes.
        log.push_back(name);
        if (finishes)
            kill();
        if (spawnInto) {
            spawnInto->add(spawn);
            // Cleared after one use, so a later update cannot add the same child a second time.
            spawnInto = nullptr;
        }
        // True even after kill(), so removal in these tests follows from kill() and not from this
        // result.
        return true;
    }
    // Only stores the pointers: the child has no owner until the parent's next update hands it to
    // the list.
    void spawnDuringUpdate(SpriteList* list, Scripted* child) {
        spawnInto = list;
        spawn = child;
    }

  private:
    Log& log;
    std::string name;
    bool finishes;
    SpriteList* spawnInto = nullptr;
    Scripted* spawn = nullptr;
};

std::vector<GameSprite*> contents(const SpriteList& list) {
    std::vector<GameSprite*> items;
    for (std::size_t i = 0; i < list.size(); ++i)
        items.push_back(list.at(i));
    return items;
}

TEST(SpriteListPass, TwoConsecutiveFinishedItemsGoAndTheNextIsUpdatedOnce) {
    Log log;
    SpriteList list;
    auto* a = new Scripted(log, "a");
    auto* d = new Scripted(log, "d");
    list.add(a);
    list.add(new Scripted(log, "b", true));
    list.add(new Scripted(log, "c", true));
    list.add(d);
    list.updateAll();
    // Each deletion directly follows its own sprite's update, and c still gets its turn although b
    // vanished just before it.
    EXPECT_EQ(log, (Log{"a", "b", "delete b", "c", "delete c", "d"}));
    EXPECT_EQ(contents(list), (std::vector<GameSprite*>{a, d}));
}

TEST(SpriteListPass, TheLastItemFinishingEndsThePassNormally) {
    Log log;
    SpriteList list;
    auto* a = new Scripted(log, "a");
    list.add(a);
    list.add(new Scripted(log, "b", true));
    list.updateAll();
    EXPECT_EQ(log, (Log{"a", "b", "delete b"}));
    EXPECT_EQ(contents(list), (std::vector<GameSprite*>{a}));

    Log soleLog;
    SpriteList sole;
    sole.add(new Scripted(soleLog, "only", true));
    sole.updateAll();
    EXPECT_EQ(soleLog, (Log{"only", "delete only"}));
    EXPECT_TRUE(sole.empty());
}

TEST(SpriteListPass, AnItemAddedDuringThePassIsUpdatedInThatPass) {
    Log log;
    SpriteList list;
    auto* parent = new Scripted(log, "parent");
    auto* child = new Scripted(log, "child", true);
    parent->spawnDuringUpdate(&list, child);
    list.add(parent);
    list.add(new Scripted(log, "sibling"));
    list.updateAll();
    // The child joins behind sibling, so the running pass still reaches it; it finishes there,
    // which leaves two sprites.
    EXPECT_EQ(log, (Log{"parent", "sibling", "child", "delete child"}));
    EXPECT_EQ(list.size(), 2u);
}

TEST(SpriteListPass, AnItemKilledByAnotherIsUpdatedOnceMoreBeforeItGoes) {
    Log log;
    SpriteList list;
    auto* bullet = new Scripted(log, "bullet");
    list.add(bullet);
    list.updateAll();
    bullet->kill(); // used up by the target it hit, between passes
    log.clear();
    list.updateAll();
    EXPECT_EQ(log, (Log{"bullet", "delete bullet"}));
    EXPECT_TRUE(list.empty());
}

TEST(SpriteListOwnership, ClearAndDestructionDeleteEveryItem) {
    Log log;
    {
        SpriteList list;
        list.updateAll(); // empty: nothing happens
        list.clear();
        list.add(new Scripted(log, "a"));
        list.add(new Scripted(log, "b"));
        list.clear();
        EXPECT_EQ(log, (Log{"delete a", "delete b"}));
        EXPECT_TRUE(list.empty());
        list.add(new Scripted(log, "c"));
        EXPECT_EQ(list.size(), 1u);
    }
    // Only the last entry is compared, since the log still holds the two deletions made by
    // clear().
    EXPECT_EQ(log.back(), "delete c");
}

} // namespace
