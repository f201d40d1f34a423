// A replay file: what goes in comes back, its header reads as written down in docs/replay.md,
// anything damaged is refused with what is wrong, a file of other rules is refused naming both
// versions, and the busiest ten minutes of buttons fit in 16 KB.
#include "replay/ReplayFile.h"

#include "ButtonScript.h"
#include "RandomButtons.h"
#include "replay/Crc32.h"
#include "shell/Buttons.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {
constexpr uint32_t kFire = uint32_t{1} << kButtonFire;
constexpr uint32_t kLeftFire = kFire | (uint32_t{1} << kButtonLeft);
constexpr int64_t kTenMinutes = 36000;
constexpr std::size_t kTenMinutesBudget = 16 * 1024;

Replay sample() {
    Replay replay;
    replay.level = Difficulty::Hard;
    replay.speed = 75;
    replay.initials = "ZOE";
    replay.score = 4294967295u;
    replay.mission = 4;
    replay.date = "2026-12-18";
    replay.firstMission = 3;
    replay.practice = true;
    replay.drawsBefore = 123456789;
    for (int frame = 0; frame < 130; ++frame)
        replay.buttons.push_back(frame % 7 < 3 ? kLeftFire : kFire);
    replay.checks = {0x01020304u, 0xfffffffeu};
    return replay;
}

std::string sampleBytes() {
    return replayFileBytes(sample());
}

// The file with its last line, the checksum, made right for what comes before it.
std::string withChecksum(std::string bytes) {
    bytes.erase(bytes.rfind("crc32 "));
    char line[16];
    std::snprintf(line, sizeof line, "crc32 %08x\n", static_cast<unsigned>(crc32Of(bytes)));
    return bytes + line;
}

std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

// A header line changed, and the checksum made right again, so only the change is wrong.
std::function<std::string(std::string)> line(const std::string& from, const std::string& to) {
    return [=](std::string bytes) { return withChecksum(replaced(bytes, from, to)); };
}

TEST(ReplayFile, ComesBackAsItWasWritten) {
    const Replay written = sample();
    const ReplayReading reading = readReplayFile(replayFileBytes(written));
    ASSERT_EQ(reading.verdict, ReplayReading::Verdict::Read) << reading.problem;
    const Replay& read = reading.replay;
    EXPECT_EQ(read.gameVersion, kGameVersion);
    EXPECT_EQ(read.rules, kRulesVersion);
    EXPECT_EQ(read.level, written.level);
    EXPECT_EQ(read.speed, written.speed);
    EXPECT_EQ(read.initials, written.initials);
    EXPECT_EQ(read.score, written.score);
    EXPECT_EQ(read.mission, written.mission);
    EXPECT_EQ(read.date, written.date);
    EXPECT_EQ(read.firstMission, written.firstMission);
    EXPECT_EQ(read.practice, written.practice);
    EXPECT_EQ(read.drawsBefore, written.drawsBefore);
    EXPECT_EQ(read.buttons, written.buttons);
    EXPECT_EQ(read.checks, written.checks);
}

TEST(ReplayFile, StartsWithItsHeaderAsDocumentedAndEndsWithAStandardCrc32) {
    const std::string bytes = sampleBytes();
    const std::string header = "rotorstorm replay 2\n"
                               "version " +
                               std::string(kGameVersion) +
                               "\n"
                               "rules " +
                               std::to_string(kRulesVersion) +
                               "\n"
                               "level hard\n"
                               "speed 75\n"
                               "initials ZOE\n"
                               "score 4294967295\n"
                               "mission 4\n"
                               "frames 130\n"
                               "date 2026-12-18\n"
                               "first-mission 3\n"
                               "practice yes\n"
                               "draws 123456789\n"
                               "checks 2\n"
                               "buttons ";
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    // The check every CRC-32 is known by; zip, PNG and Python's zlib.crc32 give it too.
    EXPECT_EQ(crc32Of("123456789"), 0xCBF43926u);
    EXPECT_EQ(bytes.substr(bytes.size() - 15), withChecksum(bytes).substr(bytes.size() - 15));
}

struct Damage {
    const char* what;
    std::function<std::string(std::string)> change;
    const char* problem; // part of the line that says what is wrong
};

TEST(ReplayFile, RefusesADamagedFileSayingWhatIsWrong) {
    using S = std::string;
    const Damage cases[] = {
        {"empty", [](S) { return S(); }, "damaged: it is not a Rotorstorm replay"},
        {"a score table", [](S) { return S("rotorstorm scores 1\n1300 AAA 1 2026-12-18\n"); },
         "damaged: it is not a Rotorstorm replay"},
        {"cut in the header", [](S b) { return b.substr(0, b.find("score")); },
         "cut short or not a replay: no line 7"},
        {"cut in the buttons", [](S b) { return b.substr(0, b.find("buttons") + 12); },
         "cut short: "},
        {"cut before the checksum", [](S b) { return b.substr(0, b.rfind("crc32")); },
         "cut short: "},
        {"no last line end", [](S b) { return b.substr(0, b.size() - 1); }, "cut short: "},
        {"a header line missing", [](S b) { return replaced(b, "speed 75\n", ""); },
         "line 5 is 'initials ZOE' where 'speed ...' should be"},
        {"a header line in the wrong place",
         [](S b) {
             return replaced(replaced(b, "level hard\n", ""), "speed 75\n",
                             "speed 75\nlevel hard\n");
         },
         "line 4 is 'speed 75' where 'level ...' should be"},
        {"a value missing", line("initials ZOE", "initials "), "'initials ' has no single value"},
        {"two values", line("initials ZOE", "initials Z E"), "has no single value"},
        {"an unknown level", line("level hard", "level heroic"), "its level 'heroic' is not easy"},
        {"a speed not offered", line("speed 75", "speed 80"), "its speed '80' is not 100, 75"},
        {"small initials", line("initials ZOE", "initials zoe"), "not three capitals"},
        {"a score with a sign", line("score 4294967295", "score -1300"), "its score '-1300'"},
        {"a score too large", line("score 4294967295", "score 4294967296"), "is not a score"},
        {"a leading zero", line("score 4294967295", "score 01300"), "its score '01300'"},
        {"a fifth mission", line("mission 4", "mission 5"), "its mission '5' is not 1 to 4"},
        {"no first mission", line("first-mission 3", "first-mission 0"), "its first-mission"},
        {"a day that cannot be", line("date 2026-12-18", "date 2026-13-01"), "its date"},
        {"frames beyond a day", line("frames 130", "frames 1000000000000"), "its frames"},
        {"absurd draws", line("draws 123456789", "draws 99999999999999"), "its draws"},
        {"absurd checks", line("checks 2", "checks 99999999"), "its checks '99999999'"},
        {"absurd button bytes", line("buttons ", "buttons 99999999999"), "its buttons"},
        {"checks that do not fit the frames", line("frames 130", "frames 119"),
         "it has 2 state checks where 119 frames have 1"},
        {"frames the buttons do not cover", line("frames 130", "frames 125"),
         "runs past the last frame, 124"},
        {"a wrong checksum",
         [](S b) {
             b[b.size() - 40] ^= 0x01;
             return b;
         },
         "does not match its contents"},
        {"a header value changed, not its checksum",
         [](S b) { return replaced(b, "score 4294967295", "score 4294967294"); },
         "does not match its contents"},
        {"no checksum line", [](S b) { return replaced(b, "crc32 ", "check "); },
         "its last line is not its checksum"},
        {"junk after the checksum", [](S b) { return b + "\n"; },
         "1 bytes of junk follow its checksum line"},
        {"lines ended as text on another system", [](S b) { return replaced(b, "\n", "\r\n"); },
         "line 1 ends in a carriage return"},
        {"larger than any replay", [](S b) { return b + S(kMaxReplayFileBytes, 'x'); },
         "larger than any replay"},
        {"no format", line("rotorstorm replay 2", "rotorstorm replay one"), "names no format"},
        {"neither practice nor not", line("practice yes", "practice maybe"),
         "its practice 'maybe' is not yes or no"},
    };
    const std::string good = sampleBytes();
    for (const Damage& c : cases) {
        const ReplayReading reading = readReplayFile(c.change(good));
        EXPECT_EQ(reading.verdict, ReplayReading::Verdict::Damaged)
            << c.what << ": " << reading.problem;
        EXPECT_NE(reading.problem.find(c.problem), std::string::npos)
            << c.what << ": " << reading.problem;
        EXPECT_EQ(reading.problem.find('\n'), std::string::npos) << "one line: " << c.what;
    }
}

// Whatever byte is changed - in the header, the buttons, the checks or the checksum line
// itself - the file is refused, never read as another game.
TEST(ReplayFile, RefusesAnyOneByteChangedAnywhere) {
    const std::string good = sampleBytes();
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (unsigned char flip : {0x01, 0x80, 0xff}) {
            std::string bad = good;
            bad[at] = static_cast<char>(bad[at] ^ flip);
            const ReplayReading reading = readReplayFile(bad);
            EXPECT_NE(reading.verdict, ReplayReading::Verdict::Read)
                << "byte " << at << " ^ " << int{flip};
            EXPECT_FALSE(reading.problem.empty());
        }
    }
}

// The one difference a replay cannot survive is the rules; the game's own version only says
// who recorded it.
TEST(ReplayFile, RefusesOtherRulesOrAnotherFormatNamingBothVersions) {
    const std::string good = sampleBytes();
    const std::string ours = "this game, Rotorstorm " + std::string(kGameVersion) +
                             ", plays by rules " + std::to_string(kRulesVersion);
    const std::string otherRules = std::to_string(kRulesVersion + 1);
    const ReplayReading rules =
        readReplayFile(line("rules " + std::to_string(kRulesVersion), "rules " + otherRules)(
            line("version " + std::string(kGameVersion), "version 9.1.0")(good)));
    EXPECT_EQ(rules.verdict, ReplayReading::Verdict::OtherRules);
    EXPECT_EQ(rules.problem,
              "it was recorded under rules " + otherRules + " by Rotorstorm 9.1.0; " + ours);

    const ReplayReading format =
        readReplayFile(line("rotorstorm replay 2", "rotorstorm replay 3")(good));
    EXPECT_EQ(format.verdict, ReplayReading::Verdict::OtherRules);
    EXPECT_NE(format.problem.find("format 3"), std::string::npos) << format.problem;
    EXPECT_NE(format.problem.find(ours + " and reads formats up to 2"), std::string::npos)
        << format.problem;

    const ReplayReading version =
        readReplayFile(line("version " + std::string(kGameVersion), "version 9.1.0")(good));
    EXPECT_EQ(version.verdict, ReplayReading::Verdict::Read) << version.problem;
}

// Replays kept before practice games were recorded have no practice line: they still play,
// as the games for the table they were.
TEST(ReplayFile, ReadsTheFirstFormatAsGamesForTheTable) {
    const std::string firstFormat = line("practice yes\n", "")(
        line("rotorstorm replay 2", "rotorstorm replay 1")(sampleBytes()));
    const ReplayReading reading = readReplayFile(firstFormat);
    ASSERT_EQ(reading.verdict, ReplayReading::Verdict::Read) << reading.problem;
    EXPECT_FALSE(reading.replay.practice);
    EXPECT_EQ(reading.replay.firstMission, 3);
    EXPECT_EQ(reading.replay.buttons, sample().buttons);
}

// The size of ten minutes of buttons, with a state check every second.
std::size_t tenMinutesOf(const std::function<uint32_t(int64_t)>& buttonsAt) {
    Replay replay;
    replay.date = "2026-12-18";
    for (int64_t frame = 0; frame < kTenMinutes; ++frame)
        replay.buttons.push_back(buttonsAt(frame));
    replay.checks.assign(Replay::checksFor(kTenMinutes), 0x9e3779b9u);
    return replayFileBytes(replay).size();
}

// The autopilot's game through the four missions, played over and over; the soak's restless
// random player; and one that changes its buttons every third frame, faster than anyone
// presses, among the eight directions with and without fire.
TEST(ReplayFile, TenMinutesOfBusyButtonsFitIn16KB) {
    ButtonScript autopilot;
    std::string error;
    ASSERT_TRUE(autopilot.load(GOLDENS_FOLDER "/four-missions.script", error)) << error;
    const int64_t autopilotFrames = autopilot.quitFrame() + 1;
    RandomButtons restless(1);
    std::mt19937 frantic(1);
    uint32_t franticHeld = 0;
    const struct {
        const char* player;
        std::function<uint32_t(int64_t)> buttonsAt;
    } players[] = {
        {"the autopilot", [&](int64_t f) { return autopilot.heldAt(f % autopilotFrames); }},
        {"random play", [&](int64_t) { return restless.next(); }},
        {"every third frame",
         [&](int64_t f) {
             if (f % 3 == 0)
                 franticHeld = (uint32_t{1} << (frantic() % 8)) | (frantic() % 2 ? kFire : 0);
             return franticHeld;
         }},
    };
    for (const auto& each : players) {
        const std::size_t size = tenMinutesOf(each.buttonsAt);
        EXPECT_LE(size, kTenMinutesBudget) << each.player;
        std::printf("ten minutes of %s: %zu bytes\n", each.player, size);
    }
}
} // namespace
