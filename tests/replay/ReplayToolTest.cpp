// The replay player as CI runs it: a script's game recorded as a replay file, and files
// verified with the statuses and lines the game's own --verify gives.
#include "ChildProcess.h"
#include "ScratchFolder.h"
#include "game/RulesVersion.h"
#include "replay/Crc32.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {
constexpr int kTimeoutSeconds = 60;
constexpr std::size_t kFireHeldBudget = 8 * 1024;

// rotorstorm-replay with these arguments, run in folder.
ChildResult runTool(const ScratchFolder& folder, const std::vector<std::string>& arguments) {
    return runChild(REPLAY_TOOL, folder.path(), {}, kTimeoutSeconds, {},
                    arguments);
}

// A header line changed, and the checksum made right again for it (or not).
std::string changed(std::string bytes, const std::string& from, const std::string& to,
                    bool checksumMadeRight) {
    bytes.replace(bytes.find(from), from.size(), to);
    if (!checksumMadeRight)
        return bytes;
    bytes.erase(bytes.rfind("crc32 "));
    char line[16];
    std::snprintf(line, sizeof line, "crc32 %08x\n", static_cast<unsigned>(crc32Of(bytes)));
    return bytes + line;
}

// Fire held from the start: 1300 points, the game over at frame 2706.
TEST(ReplayTool, RecordsAScriptsGameThatVerifiesAndAnyChangeToItsClaimsDoesNot) {
    ScratchFolder folder(ScratchFolder::Enter::No);
    folder.write("fire.script", "0- fire\n");
    const ChildResult record = runTool(folder, {"--record", "fire.rsr", "--initials", "ANN",
                                                "--date", "2026-12-18", "fire.script"});
    ASSERT_EQ(record.status, 0) << record.errors;
    const std::string bytes = contentsOf(folder.path() + "/fire.rsr");
    EXPECT_EQ(bytes.substr(0, 20), "rotorstorm replay 2\n");
    EXPECT_LE(bytes.size(), kFireHeldBudget);

    const ChildResult verify = runTool(folder, {"--verify", "fire.rsr"});
    EXPECT_EQ(verify.status, 0) << verify.errors;
    EXPECT_EQ(verify.output.substr(0, 25), "score=1300 mission=1 fram") << verify.output;
    EXPECT_EQ(verify.errors, "");

    const std::string rules = "rules " + std::to_string(kRulesVersion);
    const std::string otherRules = "rules " + std::to_string(kRulesVersion + 1);
    const struct {
        const char* what;
        std::string bytes;
        int status;
        std::vector<std::string> said;
    } cases[] = {
        {"a score changed",
         changed(bytes, "score 1300", "score 1400", false),
         1,
         {"damaged: its checksum"}},
        {"a score changed with its checksum",
         changed(bytes, "score 1300", "score 1400", true),
         1,
         {"claims a score of 1400", "ends with a score of 1300"}},
        {"other rules", changed(bytes, rules, otherRules, true), 2, {otherRules, rules}},
        {"cut short", bytes.substr(0, bytes.size() / 2), 1, {"damaged: it is cut short"}},
    };
    for (const auto& c : cases) {
        folder.write("changed.rsr", c.bytes);
        const ChildResult run = runTool(folder, {"--verify", "changed.rsr"});
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        for (const std::string& words : c.said)
            EXPECT_NE(run.errors.find(words), std::string::npos) << c.what << ": " << run.errors;
    }
}
} // namespace
