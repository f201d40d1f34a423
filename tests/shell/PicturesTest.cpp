// The checks that keep the picture names and their files together, tried on lists that are
// wrong on purpose: the game's own lists reach the compiler only when they pass.
#include "shell/Pictures.h"

#include <gtest/gtest.h>

namespace {

using picture::File;

constexpr File kInOrder[] = {{0, "a.bmp", true}, {1, "b.bmp", true}, {2, "c.bmp", false}};
constexpr File kSwapped[] = {{0, "a.bmp", true}, {2, "c.bmp", false}, {1, "b.bmp", true}};
constexpr File kOneLeftOut[] = {{0, "a.bmp", true}, {2, "c.bmp", false}};
constexpr File kOneTwice[] = {{0, "a.bmp", true}, {1, "b.bmp", true}, {1, "b.bmp", true}};
constexpr File kSwappedAtTheStart[] = {{1, "b.bmp", true}, {0, "a.bmp", true}};

TEST(PictureList, FindsTheFirstFileAwayFromThePlaceItsNameSays) {
    struct Case {
        const char* list;
        int found, expected;
    };
    const Case cases[] = {
        {"in order", picture::firstMisplaced(kInOrder), 3},
        {"two swapped", picture::firstMisplaced(kSwapped), 1},
        {"one left out", picture::firstMisplaced(kOneLeftOut), 1},
        {"one twice", picture::firstMisplaced(kOneTwice), 2},
        {"swapped at the start", picture::firstMisplaced(kSwappedAtTheStart), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.list;
}

TEST(PictureList, ARunHoldsOnlyNamesThatFollowOneAnother) {
    EXPECT_TRUE(picture::inARow({4, 5, 6, 7}));
    EXPECT_TRUE(picture::inARow({9})) << "one name";
    EXPECT_FALSE(picture::inARow({4, 5, 7})) << "a gap";
    EXPECT_FALSE(picture::inARow({4, 6, 5})) << "two swapped";
    EXPECT_FALSE(picture::inARow({4, 5, 5, 6})) << "one twice";
}

} // namespace
