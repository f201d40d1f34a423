// The table of the ten best games and its text, as the player's file holds it.
#include "playerfiles/ScoreTable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

ScoreEntry game(uint32_t score, const char* initials = "ANN") {
    return {score, initials, 2, "2026-12-17"};
}

TEST(ScoreTable, KeepsTheTenBestBestFirstWithTiesBelowTheOlderGame) {
    ScoreTable table;
    EXPECT_FALSE(table.earnsAPlace(0)) << "a score of 0 never earns a place";
    EXPECT_EQ(table.insert(game(0)), -1);
    for (uint32_t score = 100; score <= 1000; score += 100)
        table.insert(game(score));
    ASSERT_EQ(table.entries().size(), 10u);
    EXPECT_EQ(table.best(), 1000u);
    EXPECT_FALSE(table.earnsAPlace(100)) << "a full table takes only a score above its last";
    EXPECT_TRUE(table.earnsAPlace(101));

    EXPECT_EQ(table.insert(game(500, "BOB")), 6) << "below the 500 already there";
    EXPECT_EQ(table.entries()[5].initials, "ANN");
    EXPECT_EQ(table.entries()[6].initials, "BOB");
    EXPECT_EQ(table.entries().size(), 10u);
    EXPECT_EQ(table.entries().back().score, 200u) << "the last game dropped out";
}

TEST(ScoreTable, ReadsBackWhatItWritesWithTheScoreInDecimal) {
    ScoreTable table;
    table.insert({4294967295u, "ZED", 4, "2026-01-31"});
    table.insert({1300, "ANN", 1, "2026-12-17"});
    const std::string text = table.toText();
    EXPECT_EQ(text, "rotorstorm scores 1\n4294967295 ZED 4 2026-01-31\n1300 ANN 1 2026-12-17\n");
    std::string fault;
    const auto read = ScoreTable::fromText(text, fault);
    ASSERT_TRUE(read) << fault;
    EXPECT_EQ(read->entries(), table.entries());

    ASSERT_TRUE(ScoreTable::fromText("rotorstorm scores 1\n", fault)) << "an empty table";
    const auto shuffled = ScoreTable::fromText(
        "rotorstorm scores 1\n100 AAA 1 2026-12-17\n900 BBB 1 2026-12-17\n", fault);
    ASSERT_TRUE(shuffled) << "a hand-edited order is only put right";
    EXPECT_EQ(shuffled->best(), 900u);
}

struct DamagedText {
    const char* name;
    std::string text;
    const char* fault; // a part of what the reason must say
};
void PrintTo(const DamagedText& c, std::ostream* out) {
    *out << c.name;
}

std::string elevenGames() {
    std::string text = "rotorstorm scores 1\n";
    for (int i = 0; i < 11; ++i)
        text += "100 AAA 1 2026-12-17\n";
    return text;
}

class DamagedTexts : public ::testing::TestWithParam<DamagedText> {};

TEST_P(DamagedTexts, AreRefusedWithTheReason) {
    std::string fault;
    EXPECT_FALSE(ScoreTable::fromText(GetParam().text, fault));
    EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
}

const std::string kHead = "rotorstorm scores 1\n";

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedTexts,
    ::testing::Values(
        DamagedText{"Empty", "", "empty"},
        DamagedText{"CutShort", kHead + "1300 ANN 1 2026-12-17\n900 BO", "line 3"},
        DamagedText{"CutInTheLastLine", kHead + "1300 ANN 1 2026-12-", "line 2"},
        DamagedText{"BinaryJunk",
                    std::string("\x7f"
                                "ELF\x02\x01\x01\0\0\0",
                                10),
                    "first line"},
        DamagedText{"UnknownVersion", "rotorstorm scores 2\n1300 ANN 1 2026-12-17\n", "first line"},
        DamagedText{"NegativeScore", kHead + "-1300 ANN 1 2026-12-17\n", "score -1300"},
        DamagedText{"ZeroScore", kHead + "0 ANN 1 2026-12-17\n", "score 0"},
        DamagedText{"ScoreTooLarge", kHead + "4294967296 ANN 1 2026-12-17\n", "score"},
        DamagedText{"ElevenGames", elevenGames(), "more than 10"},
        DamagedText{"SmallInitials", kHead + "1300 ann 1 2026-12-17\n", "initials ann"},
        DamagedText{"TwoInitials", kHead + "1300 AN 1 2026-12-17\n", "initials AN"},
        DamagedText{"NoSuchMission", kHead + "1300 ANN 5 2026-12-17\n", "mission 5"},
        DamagedText{"NoSuchDay", kHead + "1300 ANN 1 2026-13-01\n", "date"},
        DamagedText{"AFifthValue", kHead + "1300 ANN 1 2026-12-17 x\n", "four values"},
        DamagedText{"WindowsLineEnds", "rotorstorm scores 1\r\n", "first line"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
