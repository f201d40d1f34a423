// The replay player as CI runs it: a script's game recorded as a replay file, and files
// verified with the statuses and lines the game's own --verify gives.
#include "ScratchFolder.h"
#include "game/RulesVersion.h"
#include "replay/Crc32.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr auto kTimeout = std::chrono::seconds(60);
constexpr std::size_t kFireHeldBudget = 8 * 1024;

struct ToolRun {
    int status = -1; // -1: it did not exit by itself in time
    std::string out;
    std::string errors;
};

// rotorstorm-replay with these arguments, its output and errors kept in folder.
ToolRun runTool(const ScratchFolder& folder, std::vector<std::string> arguments) {
    const std::string out = folder.path() + "/tool.out", errors = folder.path() + "/tool.err";
    arguments.insert(arguments.begin(), REPLAY_TOOL);
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errorsFd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFd < 0 || errorsFd < 0 || dup2(outFd, STDOUT_FILENO) < 0 ||
            dup2(errorsFd, STDERR_FILENO) < 0 || chdir(folder.path().c_str()) != 0)
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ToolRun run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    pid_t done = 0;
    while ((done = waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    } else if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    run.out = contentsOf(out);
    run.errors = contentsOf(errors);
    return run;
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
    const ToolRun record = runTool(folder, {"--record", "fire.rsr", "--initials", "ANN", "--date",
                                            "2026-12-18", "fire.script"});
    ASSERT_EQ(record.status, 0) << record.errors;
    const std::string bytes = contentsOf(folder.path() + "/fire.rsr");
    EXPECT_EQ(bytes.substr(0, 20), "rotorstorm replay 1\n");
    EXPECT_LE(bytes.size(), kFireHeldBudget);

    const ToolRun verify = runTool(folder, {"--verify", "fire.rsr"});
    EXPECT_EQ(verify.status, 0) << verify.errors;
    EXPECT_EQ(verify.out.substr(0, 25), "score=1300 mission=1 fram") << verify.out;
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
        const ToolRun run = runTool(folder, {"--verify", "changed.rsr"});
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        for (const std::string& words : c.said)
            EXPECT_NE(run.errors.find(words), std::string::npos) << c.what << ": " << run.errors;
    }
}
} // namespace
