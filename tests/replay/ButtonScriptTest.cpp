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
        {"level medium\n", "line 1: no level 'medium': easy, normal or hard"},
        {"level Easy\n", "line 1: no level 'Easy'"},
        {"level\n", "line 1: level takes one word"},
        {"level easy hard\n", "line 1: level takes one word"},
        {"level easy\nlevel easy\n", "line 2: a second level"},
        {"mission 0\n", "line 1: no mission '0': 1 to 4"},
        {"mission 5\n", "line 1: no mission '5'"},
        {"mission two\n", "line 1: no mission 'two'"},
        {"mission 2\nmission 3\n", "line 2: a second mission"},
    };
    for (const BadScript& c : cases) {
        ButtonScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got '" << error << "' for " << c.text;
        EXPECT_EQ(script.heldAt(0), 0u) << "a rejected script holds nothing";
        EXPECT_FALSE(script.hasQuit());
        EXPECT_FALSE(script.level()) << "a rejected script names no level";
        EXPECT_FALSE(script.firstMission());
    }
}

// A recorded game carries the level and the mission it was played at, so every player of
// the goldens (the desktop, the port, the page) plays it the same way.
TEST(ButtonScript, NamesTheLevelAndTheFirstMissionItWasPlayedAt) {
    struct Case {
        const char* text;
        std::optional<Difficulty> level;
        std::optional<int> mission;
    };
    const Case cases[] = {
        {"0- fire\nquit 10\n", std::nullopt, std::nullopt},
        {"level easy   # a comment\n0- fire\n", Difficulty::Easy, std::nullopt},
        {"mission 4\nlevel hard\n", Difficulty::Hard, 4},
        {"0-9 fire\nmission 1\nlevel normal\n", Difficulty::Normal, 1},
    };
    for (const Case& c : cases) {
        ButtonScript script;
        std::string error;
        ASSERT_TRUE(script.parse(c.text, error)) << error;
        EXPECT_EQ(script.level(), c.level) << c.text;
        EXPECT_EQ(script.firstMission(), c.mission) << c.text;
    }
    ButtonScript script;
    std::string error;
    ASSERT_TRUE(script.parse("level hard\nmission 2\n0 fire\n", error)) << error;
    EXPECT_EQ(script.heldAt(0), bits({kButtonFire})) << "the settings hold no button";
    ASSERT_TRUE(script.parse("0 fire\n", error)) << error;
    EXPECT_FALSE(script.level()) << "a new script forgets the last one's level";
    EXPECT_FALSE(script.firstMission());
}

TEST(ButtonScript, WithoutAQuitLineThereIsNoQuitFrame) {
    ButtonScript script;
    std::string error;
    ASSERT_TRUE(script.parse("0-9 fire\n", error));
    EXPECT_FALSE(script.hasQuit());
    EXPECT_NE(script.quitFrame(), 0) << "frame 0 must not read as a quit";
}
} // namespace
