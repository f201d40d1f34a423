#include "ButtonScript.h"

#include "shell/Buttons.h"

#include <gtest/gtest.h>

namespace {
uint32_t bits(std::initializer_list<int> buttons) {
    uint32_t mask = 0;
    for (int button : buttons)
        mask |= uint32_t{1} << button;
    return mask;
}

constexpr const char* kScript = R"(# warm up
0-299 fire
300-450 left fire   # names and ...
451 1               # ... numbers
440-460 13
600- down-right volume-down

quit 7200
)";

struct HeldCase {
    int64_t frame;
    uint32_t held;
};

TEST(ButtonScript, HoldsTheButtonsOfEveryLineCoveringAFrame) {
    ButtonScript script;
    std::string error;
    ASSERT_TRUE(script.parse(kScript, error)) << error;

    const HeldCase cases[] = {
        {0, bits({kButtonFire})},
        {299, bits({kButtonFire})},
        {300, bits({kButtonLeft, kButtonFire})},
        {439, bits({kButtonLeft, kButtonFire})},
        {451, bits({kButtonUpLeft, kButtonFire})}, // two lines overlap: both count
        {461, 0},                                  // between lines nothing is held
        {599, 0},
        {600, bits({kButtonDownRight, kButtonVolumeDown})},
        {1000000, bits({kButtonDownRight, kButtonVolumeDown})}, // an open range never ends
    };
    for (const HeldCase& c : cases)
        EXPECT_EQ(script.heldAt(c.frame), c.held) << "frame " << c.frame;
    EXPECT_EQ(script.quitFrame(), 7200);
}

// Numbers as the console gives them, written out rather than taken from the constants.
TEST(ButtonScript, AButtonNameHoldsTheSameButtonAsItsNumber) {
    const std::pair<const char*, const char*> names[] = {
        {"up", "0"},    {"up-left", "1"},    {"left", "2"},       {"down-left", "3"},
        {"down", "4"},  {"down-right", "5"}, {"right", "6"},      {"up-right", "7"},
        {"start", "8"}, {"fire", "13"},      {"volume-up", "16"}, {"volume-down", "17"},
    };
    for (const auto& [name, number] : names) {
        ButtonScript byName, byNumber;
        std::string error;
        ASSERT_TRUE(byName.parse(std::string("0 ") + name, error)) << error;
        ASSERT_TRUE(byNumber.parse(std::string("0 ") + number, error)) << error;
        EXPECT_EQ(byName.heldAt(0), byNumber.heldAt(0)) << name;
        EXPECT_EQ(byNumber.heldAt(0), uint32_t{1} << std::stoi(number)) << number;
    }
}

struct BadScript {
    const char* text;
    const char* error;
};

TEST(ButtonScript, RejectsABadLineSayingWhichAndWhy) {
    const BadScript cases[] = {
        {"0-10 fire\n11 jump\n", "line 2: unknown button 'jump'"},
        {"0 Fire\n", "line 1: unknown button 'Fire'"},
        {"0 18\n", "line 1: unknown button '18'"},
        {"20-10 fire\n", "line 1: range 20-10 ends before it starts"},
        {"ten fire\n", "line 1: expected a frame"},
        {"5-x fire\n", "line 1: expected a frame"},
        {"quit\n", "line 1: quit takes one frame number"},
        {"quit 10 20\n", "line 1: quit takes one frame number"},
        {"quit 10\n# again\nquit 20\n", "line 3: a second quit"},
    };
    for (const BadScript& c : cases) {
        ButtonScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got '" << error << "' for " << c.text;
        EXPECT_EQ(script.heldAt(0), 0u) << "a rejected script holds nothing";
        EXPECT_FALSE(script.hasQuit());
    }
}

TEST(ButtonScript, WithoutAQuitLineThereIsNoQuitFrame) {
    ButtonScript script;
    std::string error;
    ASSERT_TRUE(script.parse("0-9 fire\n", error));
    EXPECT_FALSE(script.hasQuit());
    EXPECT_NE(script.quitFrame(), 0) << "frame 0 must not read as a quit";
}
} // namespace
