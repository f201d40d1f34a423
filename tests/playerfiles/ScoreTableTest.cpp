// The tables of the ten best games at each level and their text, as the player's file holds
// them.
#include "playerfiles/ScoreTable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Builds games by hand, puts them in a ScoreTable and checks its ranking, its text and its reading
// of text. The first tests insert games and look at places, bests and sizes; the next write a
// table out, read it back and compare, then read a table in the older format. The last group runs
// one check over a list of damaged texts, each of which must be refused with a reason. Nothing
// touches the disk: fromText hands back a table, or nothing and a reason in the string passed to
// it.
ScoreEntry game(uint32_t score, const char* initials = "ANN",
                Difficulty level = Difficulty::Normal) {
    ScoreEntry entry;
    entry.score = score;
    entry.initials = initials;
    entry.mission = 2;
    entry.date = "2026-12-17";
    entry.level = level;
    return entry;
}

TEST(ScoreTable, KeepsTheTenBestOfEachLevelBestFirstWithTiesBelowTheOlderGame) {
    ScoreTable table;
    EXPECT_FALSE(table.earnsAPlace(0, Difficulty::Normal)) << "a score of 0 never earns a place";
    // A refused game gets -1 rather than a place; places count from 0, the best.
    EXPECT_EQ(table.insert(game(0)), -1);
    // Worst first, so each game must go in above those before it; order of arrival cannot pass for
    // ranking.
    for (uint32_t score = 100; score <= 1000; score += 100)
        table.insert(game(score));
    ASSERT_EQ(table.entries().size(), 10u);
    EXPECT_EQ(table.best(Difficulty::Normal), 1000u);
    EXPECT_FALSE(table.earnsAPlace(100, Difficulty::Normal))
        << "a full table takes only a score above its last";
    EXPECT_TRUE(table.earnsAPlace(101, Difficulty::Normal));
    EXPECT_TRUE(table.earnsAPlace(1, Difficulty::Easy)) << "each level has a table of its own";

    // Five games, 1000 down to 600, take places 0 to 4 and the older 500 has 5, so BOB gets 6.
    // That makes eleven, and the 100 at the end goes.
    EXPECT_EQ(table.insert(game(500, "BOB")), 6) << "below the 500 already there";
    const std::vector<ScoreEntry> normal = table.entriesOf(Difficulty::Normal);
    EXPECT_EQ(normal[5].initials, "ANN");
    EXPECT_EQ(normal[6].initials, "BOB");
    EXPECT_EQ(normal.size(), 10u);
    EXPECT_EQ(normal.back().score, 200u) << "the last game dropped out";

    EXPECT_EQ(table.insert(game(50, "EZY", Difficulty::Easy)), 0);
    EXPECT_EQ(table.best(Difficulty::Easy), 50u);
    EXPECT_EQ(table.best(Difficulty::Hard), 0u);
    // Ten at normal and one at easy: the limit of ten holds for a level, not for the whole table.
    EXPECT_EQ(table.entries().size(), 11u);
}

TEST(ScoreTable, ReadsBackWhatItWritesWithItsLevelsSpeedsAndReplays) {
    ScoreTable table;
    ScoreEntry best = game(999999, "ZED", Difficulty::Hard);
    best.mission = 4;
    best.speed = 50;
    best.replay = "2026-01-31-120000-999999.rsr";
    // The hard game goes in first, yet the text below lists easy before hard.
    table.insert(best);
    table.insert(game(1300, "ANN", Difficulty::Easy));
    const std::string text = table.toText();
    // The easy game never had its speed or replay set: an entry starts at speed 100, and an empty
    // replay is written as "-".
    EXPECT_EQ(text, "rotorstorm scores 2\n1300 ANN 2 2026-12-17 easy 100 -\n"
                    "999999 ZED 4 2026-12-17 hard 50 2026-01-31-120000-999999.rsr\nend 2\n");
    std::string fault;
    const auto read = ScoreTable::fromText(text, fault);
    ASSERT_TRUE(read) << fault;
    EXPECT_EQ(read->entries(), table.entries());

    ASSERT_TRUE(ScoreTable::fromText("rotorstorm scores 2\nend 0\n", fault)) << "an empty table";
    const auto shuffled =
        ScoreTable::fromText("rotorstorm scores 2\n100 AAA 1 2026-12-17 normal 100 -\n"
                             "900 BBB 1 2026-12-17 normal 100 -\nend 2\n",
                             fault);
    ASSERT_TRUE(shuffled) << "a hand-edited order is only put right";
    EXPECT_EQ(shuffled->best(Difficulty::Normal), 900u);
}

// A table kept before there were levels is NORMAL's, at full speed, with no replays.
TEST(ScoreTable, ATableKeptBeforeLevelsIsNormals) {
    std::string fault;
    // The older format has four values a line and no "end" line. The lower score stands first
    // here, so reading must also rank the games.
    const auto read = ScoreTable::fromText(
        "rotorstorm scores 1\n1300 ANN 1 2026-12-17\n12300 BOB 3 2026-12-16\n", fault);
    ASSERT_TRUE(read) << fault;
    ASSERT_EQ(read->entriesOf(Difficulty::Normal).size(), 2u);
    const ScoreEntry best = read->entriesOf(Difficulty::Normal).front();
    EXPECT_EQ(best.score, 12300u);
    EXPECT_EQ(best.speed, 100);
    EXPECT_EQ(best.replay, "");
    EXPECT_FALSE(read->hasGamesOf(Difficulty::Easy));
    // Writing always uses the newer format, so an old table gains its level, speed, replay and end
    // line when next written.
    EXPECT_EQ(read->toText(), "rotorstorm scores 2\n12300 BOB 3 2026-12-16 normal 100 -\n"
                              "1300 ANN 1 2026-12-17 normal 100 -\nend 2\n");
}

struct DamagedText {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string text;
    const char* fault; // a part of what the reason must say
};
// GoogleTest calls this to show the parameter by its name instead of dumping its bytes.
void PrintTo(const DamagedText& c, std::ostream* out) {
    *out << c.name;
}

const std::string kHead = "rotorstorm scores 2\n";
const std::string kOldHead = "rotorstorm scores 1\n";
const std::string kGame = "1300 ANN 1 2026-12-17 normal 100 -\n";

// The end line's 11 agrees with the games above it, so only the limit of ten can be the reason for
// refusal.
std::string elevenGames() {
    std::string text = kHead;
    for (int i = 0; i < 11; ++i)
        text += "100 AAA 1 2026-12-17 easy 100 -\n";
    return text + "end 11\n";
}

class DamagedTexts : public ::testing::TestWithParam<DamagedText> {};

TEST_P(DamagedTexts, AreRefusedWithTheReason) {
    std::string fault;
    EXPECT_FALSE(ScoreTable::fromText(GetParam().text, fault));
    // Looks for a part of the reason, so its wording may change around that part.
    EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
}

// Each text should have one fault only, or another reason may be given first. BinaryJunk passes
// its length, 10, because the text holds zero bytes, and its literal is split so that the E is not
// read as another hex digit of \x7f.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedTexts,
    ::testing::Values(
        DamagedText{"Empty", "", "empty"},
        DamagedText{"CutShort", kHead + kGame + "900 BO", "cut short"},
        DamagedText{"CutAtALinesEnd", kHead + kGame + kGame, "without its last line"},
        DamagedText{"CountsOtherwise", kHead + kGame + "end 2\n", "counts 2"},
        DamagedText{"AfterItsLastLine", kHead + "end 0\n" + kGame, "follows its last line"},
        DamagedText{"CutInAnOldTable", kOldHead + "1300 ANN 1 2026-12-", "cut short"},
        DamagedText{"BinaryJunk",
                    std::string("\x7f"
                                "ELF\x02\x01\x01\0\0\0",
                                10),
                    "first line"},
        DamagedText{"UnknownVersion", "rotorstorm scores 9\n" + kGame, "first line"},
        DamagedText{"NegativeScore", kHead + "-1300 ANN 1 2026-12-17 normal 100 -\nend 1\n",
                    "score -1300"},
        DamagedText{"ZeroScore", kHead + "0 ANN 1 2026-12-17 normal 100 -\nend 1\n", "score 0"},
        DamagedText{"MoreThanThePanelShows",
                    kHead + "1000000 ANN 1 2026-12-17 normal 100 -\nend 1\n", "score 1000000"},
        DamagedText{"AnOldTablesImpossibleScore", kOldHead + "4294967295 ANN 1 2026-12-17\n",
                    "score"},
        DamagedText{"ElevenGamesAtALevel", elevenGames(), "more than 10 games at easy"},
        DamagedText{"SmallInitials", kHead + "1300 ann 1 2026-12-17 normal 100 -\nend 1\n",
                    "initials ann"},
        DamagedText{"NoSuchMission", kHead + "1300 ANN 5 2026-12-17 normal 100 -\nend 1\n",
                    "mission 5"},
        DamagedText{"NoSuchDay", kHead + "1300 ANN 1 2026-13-01 normal 100 -\nend 1\n", "date"},
        DamagedText{"NoSuchLevel", kHead + "1300 ANN 1 2026-12-17 lunatic 100 -\nend 1\n",
                    "level lunatic"},
        DamagedText{"NoSuchSpeed", kHead + "1300 ANN 1 2026-12-17 normal 90 -\nend 1\n",
                    "speed 90"},
        DamagedText{"AReplayElsewhere", kHead + "1300 ANN 1 2026-12-17 normal 100 ../../x\nend 1\n",
                    "replay"},
        DamagedText{"AnOldTablesFifthValue", kOldHead + "1300 ANN 1 2026-12-17 x\n", "four values"},
        DamagedText{"WindowsLineEnds", "rotorstorm scores 2\r\n", "first line"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
