// The whole program as a player runs it: a separate process, real files, real exit status.
#include "ChildProcess.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kTimeoutSeconds = 60;
constexpr int kBitmapCount = 63;

const std::vector<std::pair<std::string, std::string>> kHeadless = {
    {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};

std::string buildTree() {
    char* here = getcwd(nullptr, 0);
    std::string folder = here;
    std::free(here);
    return folder;
}

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& start) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(start, 0) == 0)
            found.push_back(line);
    return found;
}

struct StartupFailure {
    const char* name;
    std::vector<std::pair<std::string, std::string>> environment;
    bool fromEmptyFolder;
    std::vector<std::string> messageNames; // what the one line must mention
};

void PrintTo(const StartupFailure& failure, std::ostream* out) { *out << failure.name; }

class StartupFailures : public ::testing::TestWithParam<StartupFailure> {};

TEST_P(StartupFailures, EndTheProgramWithOneClearLineAndAFailureStatus) {
    const StartupFailure& failure = GetParam();
    const std::string folder = failure.fromEmptyFolder ? makeEmptyFolder() : buildTree();
    ASSERT_FALSE(folder.empty());

    const ChildResult run = runChild(ROTORSTORM_BINARY, folder, failure.environment, kTimeoutSeconds);

    ASSERT_TRUE(run.exited) << "crashed or hung; stderr: " << run.errors;
    EXPECT_NE(run.status, 0);
    // SDL itself may chatter about the drivers it tried; the game says exactly one thing.
    const std::vector<std::string> ours = linesStartingWith(run.errors, "rotorstorm: ");
    ASSERT_EQ(ours.size(), 1u) << run.errors;
    for (const std::string& name : failure.messageNames)
        EXPECT_NE(ours[0].find(name), std::string::npos) << "no \"" << name << "\" in " << ours[0];
    if (failure.fromEmptyFolder)
        rmdir(folder.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Startup, StartupFailures,
    ::testing::Values(
        StartupFailure{"MissingPictures", kHeadless, true,
                       {"./gfx/chopper/centre.bmp", "folder that holds gfx/ and sfx/"}},
        StartupFailure{"NoVideoMode",
                       {{"SDL_VIDEODRIVER", "no-such-driver"}, {"SDL_AUDIODRIVER", "dummy"}},
                       false,
                       {"320x240", "screen"}}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// Runs of the same call count once, so the order of the shutdown steps is what remains.
std::vector<std::string> collapsed(const std::vector<std::string>& lines) {
    std::vector<std::string> steps;
    for (const std::string& line : lines)
        if (steps.empty() || steps.back() != line)
            steps.push_back(line);
    return steps;
}

TEST(Lifecycle, AWholeRunFreesPicturesThenSoundsThenShutsSdlDownAndHandsOverToTheMenu) {
#ifdef ROTORSTORM_SANITIZED
    GTEST_SKIP() << "the call recorder cannot be preloaded in front of the sanitizer runtime";
#endif
    const std::string record = makeEmptyFolder() + "/calls.txt";
    std::vector<std::pair<std::string, std::string>> environment = kHeadless;
    environment.push_back({"LD_PRELOAD", SHUTDOWN_RECORDER});
    environment.push_back({"ROTORSTORM_RECORD", record});

    const ChildResult run = runChild(ROTORSTORM_BINARY, buildTree(), environment, kTimeoutSeconds);

    ASSERT_TRUE(run.exited) << "crashed or hung; stderr: " << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> calls = readLines(record);
    const std::vector<std::string> expected = {
        "title key",     "quit request",
        "free surface", // the world's leftovers, if any, and then the whole bank
        "free sound",    "close mixer",
        "free display",  "shut down SDL",
        "chdir /usr/gp2x", "execl /usr/gp2x/gp2xmenu /usr/gp2x/gp2xmenu"};
    EXPECT_EQ(collapsed(calls), expected);
    EXPECT_GE(std::count(calls.begin(), calls.end(), "free surface"), kBitmapCount);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "free sound"), 5);
}

} // namespace
