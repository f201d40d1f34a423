// A pad's buttons as the player chooses them: swapping A and B in one step, moving a button
// to another action, and refusing to leave an action without one.
#include "platform/PadBindings.h"

#include "shell/Buttons.h"

#include <gtest/gtest.h>

namespace {

using platform::PadBindings;
using platform::PadLayout;

constexpr int kA = 0, kB = 1, kX = 2, kBack = 4, kStart = 6;

TEST(PadBindings, SwappingAAndBExchangesWhatTheyDo) {
    PadBindings pad = PadBindings::defaultsFor(PadLayout::StandardController);
    std::string why;
    ASSERT_TRUE(pad.bind(Action::Fire, kA, why)) << why; // fire on A alone, B free
    EXPECT_TRUE(pad.counts(Action::Fire, kA));
    EXPECT_FALSE(pad.counts(Action::Fire, kB));
    EXPECT_EQ(pad.describe(Action::Fire), "A");

    pad.setAbSwapped(true);
    EXPECT_FALSE(pad.counts(Action::Fire, kA));
    EXPECT_TRUE(pad.counts(Action::Fire, kB));
    EXPECT_EQ(pad.describe(Action::Fire), "B");
    EXPECT_TRUE(pad.counts(Action::Start, kStart)) << "other buttons stay";

    // The handheld's own A and B are its buttons 12 and 13; fire is B.
    PadBindings handheld = PadBindings::defaultsFor(PadLayout::Console);
    EXPECT_TRUE(handheld.counts(Action::Fire, kButtonFire));
    handheld.setAbSwapped(true);
    EXPECT_TRUE(handheld.counts(Action::Fire, 12));
    EXPECT_FALSE(handheld.counts(Action::Fire, kButtonFire));
}

TEST(PadBindings, AButtonMovesUnlessItLeavesAnActionWithoutOne) {
    PadBindings pad = PadBindings::defaultsFor(PadLayout::StandardController);
    std::string why;
    EXPECT_FALSE(pad.bind(Action::Fire, kStart, why));
    EXPECT_NE(why.find("START IS START'S ONLY BUTTON"), std::string::npos) << why;
    EXPECT_TRUE(pad.counts(Action::Start, kStart));

    ASSERT_TRUE(pad.bind(Action::Start, kB, why)) << "fire keeps A";
    EXPECT_TRUE(pad.counts(Action::Start, kB));
    EXPECT_FALSE(pad.counts(Action::Fire, kB));
    EXPECT_TRUE(pad.counts(Action::Fire, kA));
    EXPECT_FALSE(pad.counts(Action::Start, kStart));
    ASSERT_TRUE(pad.bind(Action::Select, kX, why));
    EXPECT_FALSE(pad.counts(Action::Select, kBack));
    EXPECT_TRUE(pad.isConsistent());
}

} // namespace
