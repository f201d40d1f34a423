// The buttons of every frame as runs: whatever is held, frame after frame, comes back exactly,
// a run of buttons held lately takes one byte, and coded bytes that say anything impossible
// are refused with what is wrong.
#include "replay/ButtonCoding.h"

#include "shell/Buttons.h"

#include <gtest/gtest.h>

namespace {
constexpr uint32_t kFire = uint32_t{1} << kButtonFire;
constexpr uint32_t kLeftFire = kFire | (uint32_t{1} << kButtonLeft);
constexpr uint32_t kEveryButton = (uint32_t{1} << kButtonCount) - 1;

std::vector<uint32_t> runs(std::initializer_list<std::pair<uint32_t, int>> list) {
    std::vector<uint32_t> frames;
    for (const auto& [mask, length] : list)
        frames.insert(frames.end(), length, mask);
    return frames;
}

// Sets 0..count-1 in turn, each for a frame, `rounds` times.
std::vector<uint32_t> rotation(int count, int rounds) {
    std::vector<uint32_t> frames;
    for (int round = 0; round < rounds; ++round)
        for (int set = 0; set < count; ++set)
            frames.push_back(static_cast<uint32_t>(set) << 2);
    return frames;
}

struct RoundTrip {
    const char* what;
    std::vector<uint32_t> frames;
    std::size_t bytes; // the coded size
};

TEST(ButtonCoding, GivesBackEveryFrameInAsFewBytesAsItsRunsNeed) {
    const RoundTrip cases[] = {
        {"no frames", {}, 0},
        {"one frame holding nothing", {0}, 4},
        {"every button", runs({{kEveryButton, 3}}), 4},
        // The length's nibble holds 15; 16 and more follow in LEB128, one byte up to 143.
        {"15 frames", runs({{kFire, 15}}), 4},
        {"16 frames", runs({{kFire, 16}}), 5},
        {"143 frames", runs({{kFire, 143}}), 5},
        {"144 frames", runs({{kFire, 144}}), 6},
        {"a day of frames", runs({{kFire, 5184000}}), 8},
        // Back and forth between two sets: only the first use of each spells its mask.
        {"two sets in turn", runs({{kFire, 5}, {kLeftFire, 1}, {kFire, 5}, {kLeftFire, 2}}), 10},
        // Fifteen sets are remembered besides the current one: a seventeenth in rotation pushes
        // out the one it comes back to, so every run spells its mask again.
        {"sixteen sets in rotation", rotation(16, 3), 16 * 4 + 16 * 2},
        {"seventeen sets in rotation", rotation(17, 3), 17 * 3 * 4},
    };
    for (const RoundTrip& c : cases) {
        const std::string coded = codeButtons(c.frames);
        EXPECT_EQ(coded.size(), c.bytes) << c.what;
        std::vector<uint32_t> decoded;
        std::string problem;
        EXPECT_TRUE(decodeButtons(coded, static_cast<int64_t>(c.frames.size()), decoded, problem))
            << c.what << ": " << problem;
        EXPECT_EQ(decoded, c.frames) << c.what;
    }
}

struct Damage {
    std::string coded;
    int64_t frames;
    const char* problem;
};

TEST(ButtonCoding, RefusesBytesThatSayAnythingImpossible) {
    const Damage cases[] = {
        {std::string("\x03\x00\x20", 3), 3, "run 1 (from frame 0) is cut short"},
        {std::string("\x03\x00\x00\x04", 4), 3, "holds buttons the game does not have"},
        {std::string("\x13", 1), 3, "run 1 (from frame 0) names buttons not held before"},
        {std::string("\x03\x00\x20\x00\x23", 5), 6, "run 2 (from frame 3) names buttons"},
        {std::string("\x00\x00\x20\x00", 4), 20, "length that is cut short or too long"},
        {std::string("\x00\x00\x20\x00\xff\xff\xff\xff\x01", 9), 20, "too long"},
        {std::string("\x05\x00\x20\x00", 4), 3, "runs past the last frame, 2"},
        {std::string("\x03\x00\x20\x00", 4), 5, "the buttons cover 3 frames of 5"},
        {std::string(), 1, "the buttons cover 0 frames of 1"},
    };
    for (const Damage& c : cases) {
        std::vector<uint32_t> decoded;
        std::string problem;
        EXPECT_FALSE(decodeButtons(c.coded, c.frames, decoded, problem)) << c.problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}
} // namespace
