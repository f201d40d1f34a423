// The whole program as a player runs it: a separate process, real files, real exit status.
#include "ChildProcess.h"
#include "shell/Pictures.h"
#include "shell/Sound.h"

#include "platform/SdlLayer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kTimeoutSeconds = 60;
// What "at once" means on a machine busy with other work, or under an ARM emulator: an idle
// machine needs well under half a second for any of the steps timed here. Far below the
// waits a fault would bring (a driver's timeout, a missed signal).
constexpr double kPromptlySeconds = 10.0;

// For sanitized builds: the call recorder, preloaded, comes ahead of the game's sanitizer
// runtime, which is harmless here; and the SDL 1.2 layer's own leak at shutdown is known.
const Environment kHeadless = {
    {"SDL_VIDEODRIVER", "dummy"},
    {"SDL_AUDIODRIVER", "dummy"},
    {"ASAN_OPTIONS", "verify_asan_link_order=0"},
    {"LSAN_OPTIONS", std::string("suppressions=") + SDL_LEAK_SUPPRESSIONS}};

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
    Environment environment;
    bool fromEmptyFolder;
    std::vector<std::string> messageNames; // what the one line must mention
};

void PrintTo(const StartupFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class StartupFailures : public ::testing::TestWithParam<StartupFailure> {};

TEST_P(StartupFailures, EndTheProgramWithOneClearLineAndAFailureStatus) {
    const StartupFailure& failure = GetParam();
    // Without a display the classic SDL 1.2 library falls back to drawing text art in the
    // terminal, which a player does see; only the layer over SDL 2 has invisible drivers.
    if (std::string(failure.name) == "NoDisplay" && !isLayerOverSdl2())
        GTEST_SKIP() << "the classic library shows the game as text art instead";
    const std::string folder = failure.fromEmptyFolder ? makeEmptyFolder() : buildTree();
    ASSERT_FALSE(folder.empty());

    const auto started = std::chrono::steady_clock::now();
    const ChildResult run =
        runChild(ROTORSTORM_BINARY, folder, failure.environment, kTimeoutSeconds);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    ASSERT_TRUE(run.exited) << "crashed or hung; stderr: " << run.errors;
    // A player waits for nothing: no timeout, no retry. Generous, for a busy machine; an idle
    // one takes a tenth of a second.
    EXPECT_LT(took.count(), kPromptlySeconds) << "a player waits for nothing";
    EXPECT_NE(run.status, 0);
    // SDL itself may chatter about the drivers it tried; the game says exactly one thing.
    const std::vector<std::string> ours = linesStartingWith(run.errors, "rotorstorm: ");
    ASSERT_EQ(ours.size(), 1u) << run.errors;
    for (const std::string& name : failure.messageNames)
        EXPECT_NE(ours[0].find(name), std::string::npos) << "no \"" << name << "\" in " << ours[0];
    if (failure.fromEmptyFolder) { // named by its full path, not ./gfx/...
        const std::string fullPath = std::filesystem::canonical(folder).string() + "/gfx/";
        EXPECT_NE(ours[0].find(fullPath), std::string::npos)
            << "no " << fullPath << " in " << ours[0];
        rmdir(folder.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Startup, StartupFailures,
    ::testing::Values(
        StartupFailure{"MissingPictures",
                       kHeadless,
                       true,
                       {"/gfx/chopper/centre.bmp is missing", "folder that holds gfx/ and sfx/"}},
        StartupFailure{"NoVideoMode",
                       {{"SDL_VIDEODRIVER", "no-such-driver"}, {"SDL_AUDIODRIVER", "dummy"}},
                       false,
                       {"320x240", "screen"}},
        // Over SSH or on a text console SDL falls back to drawing into memory: an
        // invisible game.
        StartupFailure{"NoDisplay",
                       {{"SDL_VIDEODRIVER", ""},
                        {"DISPLAY", ""},
                        {"WAYLAND_DISPLAY", ""},
                        {"SDL_AUDIODRIVER", "dummy"}},
                       false,
                       {"no display", "desktop session", "SDL_VIDEODRIVER=dummy"}}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> withoutWindowLine(std::vector<std::string> lines) {
    lines.erase(
        std::remove_if(lines.begin(), lines.end(),
                       [](const std::string& line) { return line.rfind("window ", 0) == 0; }),
        lines.end());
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

// Every build shuts down in the same order; only the console's then hands the machine back to
// its menu program (which the recorder stands in for), started in the menu's own folder.
const std::vector<std::string> kShutdown = {"free surface", "free sound", "close mixer",
                                            "free display", "shut down SDL"};
const std::vector<std::string> kBackToTheMenu = {"chdir /usr/gp2x",
                                                 "execl /usr/gp2x/gp2xmenu /usr/gp2x/gp2xmenu"};

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::vector<std::string>>& more) {
    for (const std::vector<std::string>& part : more)
        first.insert(first.end(), part.begin(), part.end());
    return first;
}

struct Build {
    const char* name;
    const char* binary;
    std::vector<std::string> leaving; // what follows the shutdown
    int pictures;                     // the surfaces of the picture bank freed
};
void PrintTo(const Build& build, std::ostream* out) {
    *out << build.name;
}

class WholeRun : public ::testing::TestWithParam<Build> {};

TEST_P(WholeRun, FreesPicturesThenSoundsThenShutsSdlDownAndLeavesThePlatformsWay) {
    const std::string record = makeEmptyFolder() + "/calls.txt";
    Environment environment = kHeadless;
    environment.push_back({"LD_PRELOAD", SHUTDOWN_RECORDER});
    environment.push_back({"ROTORSTORM_RECORD", record});

    const ChildResult run = runChild(GetParam().binary, buildTree(), environment, kTimeoutSeconds);

    ASSERT_TRUE(run.exited) << "crashed or hung; stderr: " << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> calls = withoutWindowLine(readLines(record));
    // The world's leftovers, if any, and then the whole bank, are the first surfaces freed.
    EXPECT_EQ(collapsed(calls),
              joined({"title key", "quit request"}, {kShutdown, GetParam().leaving}));
    EXPECT_GE(std::count(calls.begin(), calls.end(), "free surface"), GetParam().pictures);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "free sound"), 5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "close joystick"), 0) << "SDL_Quit closes it";
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, WholeRun,
                         ::testing::Values(Build{"Desktop", ROTORSTORM_BINARY, {}, picture::kCount},
                                           Build{"Console", CONSOLE_BINARY, kBackToTheMenu,
                                                 picture::kGameCount}),
                         [](const auto& info) { return std::string(info.param.name); });

// The console's build as it was made, in a data folder that holds only the game's own 63
// pictures and 5 sounds: it starts, shows the title, plays, and at the quit frees exactly what
// it loaded, in the order it was made to, and hands the machine back to the menu. It reads no
// other file and never closes the joystick itself.
TEST(ConsoleBuild, PlaysFromTheGamesOwnDataAndLeavesAsItWasMade) {
    const std::string data = makeEmptyFolder();
    std::vector<std::string> files;
    for (int index = 0; index < picture::kGameCount; ++index)
        files.push_back(picture::kFiles[index].path);
    for (const char* sound : kSoundFiles)
        files.push_back(sound);
    for (const std::string& file : files) {
        const std::filesystem::path to = std::filesystem::path(data) / file;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(buildTree()) / file, to);
    }
    const std::string record = makeEmptyFolder() + "/calls.txt";
    Environment environment = kHeadless;
    environment.push_back({"LD_PRELOAD", SHUTDOWN_RECORDER});
    environment.push_back({"ROTORSTORM_RECORD", record});
    environment.push_back({"ROTORSTORM_RECORD_FILES", "1"});

    const ChildResult run = runChild(CONSOLE_BINARY, data, environment, kTimeoutSeconds);

    ASSERT_TRUE(run.exited) << "crashed or hung; stderr: " << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    std::vector<std::string> read, rest;
    for (const std::string& line : withoutWindowLine(readLines(record)))
        (line.rfind("read ", 0) == 0 ? read : rest).push_back(line);
    std::vector<std::string> expectedReads;
    for (const std::string& file : files)
        expectedReads.push_back("read " + file);
    EXPECT_EQ(read, expectedReads) << "the game's own files, in their order, and nothing else";
    std::vector<std::string> shutdown = {"title key", "quit request"};
    shutdown.insert(shutdown.end(), picture::kGameCount, "free surface");
    shutdown.insert(shutdown.end(), 5, "free sound");
    shutdown.insert(shutdown.end(), {"close mixer", "free display", "shut down SDL"});
    shutdown.insert(shutdown.end(), kBackToTheMenu.begin(), kBackToTheMenu.end());
    EXPECT_EQ(rest, shutdown);
}

bool fileHasLine(const std::string& path, const std::string& wanted) {
    const std::vector<std::string> lines = readLines(path);
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// Closing the window, Ctrl+C, the session's SIGTERM and a closed terminal's SIGHUP all reach
// the title as a quit request: the run ends as a quit in play ends it, in order, at once and
// with status 0.
class QuitOnTheTitle : public ::testing::TestWithParam<int> {};

TEST_P(QuitOnTheTitle, EndsTheRunInOrderAtOnce) {
    const std::string record = makeEmptyFolder() + "/calls.txt";
    Environment environment = kHeadless;
    environment.push_back({"LD_PRELOAD", SHUTDOWN_RECORDER});
    environment.push_back({"ROTORSTORM_RECORD", record});
    environment.push_back({"ROTORSTORM_RECORD_STAY_ON_TITLE", "1"});
    RunningChild game(ROTORSTORM_BINARY, buildTree(), environment);
    for (int tries = 0; tries < 400 && !fileHasLine(record, "title waiting"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fileHasLine(record, "title waiting")) << "the title never came up";

    kill(game.pid(), GetParam());
    const ChildResult run = game.wait(kPromptlySeconds);

    ASSERT_TRUE(run.exited) << "still running " << kPromptlySeconds << " s later, or crashed; "
                            << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(collapsed(withoutWindowLine(readLines(record))),
              joined({"title waiting"}, {kShutdown}));
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitOnTheTitle, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGINT ? "SIGINT"
                                                                       : "SIGHUP");
                         });

// Installs into a fresh prefix and starts the launcher from a folder without any data,
// as a player would from a desktop entry or a terminal.
class InstalledGame : public ::testing::Test {
  protected:
    void SetUp() override {
        prefix = makeEmptyFolder();
        const std::string install = std::string("\"") + CMAKE_COMMAND + "\" --install \"" +
                                    buildTree() + "\" --prefix \"" + prefix + "\" > /dev/null";
        ASSERT_EQ(std::system(install.c_str()), 0) << install;
    }

    void TearDown() override {
        if (!prefix.empty())
            std::filesystem::remove_all(prefix);
    }

    std::vector<std::string> play(Environment environment) {
        const std::string record = makeEmptyFolder() + "/calls.txt";
        environment.insert(environment.end(), kHeadless.begin(), kHeadless.end());
        environment.push_back({"LD_PRELOAD", SHUTDOWN_RECORDER});
        environment.push_back({"ROTORSTORM_RECORD", record});
        const ChildResult run = runChild(prefix + "/" INSTALLED_LAUNCHER, makeEmptyFolder(),
                                         environment, kTimeoutSeconds);
        EXPECT_TRUE(run.exited && run.status == 0) << run.status << ": " << run.errors;
        return readLines(record);
    }

    std::string prefix;
};

TEST_F(InstalledGame, HasItsDesktopEntryAndIcon) {
    for (const char* file :
         {"/share/applications/rotorstorm.desktop",
          "/share/icons/hicolor/64x64/apps/rotorstorm.png",
          "/" INSTALLED_DATA "/gfx/title/title.bmp", "/" INSTALLED_DATA "/sfx/clank1.wav"})
        EXPECT_EQ(access((prefix + file).c_str(), R_OK), 0) << file;
    EXPECT_EQ(access((prefix + "/" INSTALLED_LAUNCHER).c_str(), X_OK), 0);
}

// The window's size is the game's own choice unless the player sets it; the launcher only
// asks for sharp pixels.
TEST_F(InstalledGame, LauncherPlaysFromAnyFolderWithSharpPixelsUnlessThePlayerChose) {
    const std::vector<std::string> byDefault = play({});
    ASSERT_FALSE(byDefault.empty());
    EXPECT_NE(std::find_if(byDefault.begin(), byDefault.end(),
                           [](const std::string& line) {
                               return line.rfind("window ", 0) == 0 && line.size() > 8 &&
                                      line.substr(line.size() - 8) == " nearest";
                           }),
              byDefault.end());
    EXPECT_EQ(byDefault.back(), "shut down SDL") << "a desktop has no menu to go back to";

    const std::vector<std::string> chosen =
        play({{"SDL12COMPAT_WINDOW_SCALING", "2"}, {"SDL12COMPAT_SCALE_METHOD", "linear"}});
    EXPECT_NE(std::find(chosen.begin(), chosen.end(), "window 2 linear"), chosen.end());
}

// The launcher always starts the game in the installed data folder, so a picture missing
// there means a damaged install, not a wrong folder.
TEST_F(InstalledGame, APictureLostFromTheInstallIsNamedInFullWithAdviceToReinstall) {
    const std::string lost = prefix + "/" INSTALLED_DATA "/gfx/chopper/tiltleft.bmp";
    ASSERT_EQ(std::remove(lost.c_str()), 0) << lost;

    const ChildResult run =
        runChild(prefix + "/" INSTALLED_LAUNCHER, makeEmptyFolder(), kHeadless, kTimeoutSeconds);

    ASSERT_TRUE(run.exited) << "crashed or hung; stderr: " << run.errors;
    EXPECT_NE(run.status, 0);
    const std::vector<std::string> ours = linesStartingWith(run.errors, "rotorstorm: ");
    ASSERT_EQ(ours.size(), 1u) << run.errors;
    const std::string fullPath = std::filesystem::canonical(prefix).string() +
                                 "/" INSTALLED_DATA "/gfx/chopper/tiltleft.bmp is missing";
    EXPECT_NE(ours[0].find(fullPath), std::string::npos) << ours[0];
    EXPECT_NE(ours[0].find("reinstall the game"), std::string::npos) << ours[0];
    EXPECT_EQ(ours[0].find("start the game from"), std::string::npos) << ours[0];
}

} // namespace
