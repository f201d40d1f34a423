// Rotorstorm. What the platform offers around the game is read here, once, and the run is
// built from it (screens/Run.h): the title and the game for everyone; where the platform
// offers them, the player's files, the options, the pause's menu, the tables, the initials,
// another game, levels, practice and replays. Then the platform's way out: on the console, back
// to its menu. The order matters: pictures are loaded before the mixer opens and freed before
// it closes, and SDL shuts down only after both.
//
// Where the platform records games, the command line may also watch a replay file in the
// window, or verify one with no window at all; the console takes no notice of its arguments,
// as it was made.
#include "platform/Extras.h"
#include "playerfiles/ReplayShelf.h"
#include "replay/ReplayFile.h"
#include "replay/VerifyReplay.h"
#include "screens/Run.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "shell/Sound.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace {
constexpr int kStartupFailed = 1;
constexpr int kCannotGoOn = 1; // the pictures of the next game could not be loaded
constexpr int kBadArguments = 2;

constexpr const char* kUsage =
    "usage: rotorstorm                 play\n"
    "       rotorstorm --watch FILE    watch a replay file in the window\n"
    "       rotorstorm --verify FILE   play a replay file again with no window and no sound,\n"
    "                                  and say whether it holds: prints score=S mission=M\n"
    "                                  frames=F; status 0 when it holds, 1 when it is damaged\n"
    "                                  or the game differs (naming the first frame that\n"
    "                                  does), 2 when it was recorded by other rules of play\n";

struct CommandLine {
    enum class Asks { Play, Watch, Verify, Help } asks = Asks::Play;
    std::string file;
};

std::optional<CommandLine> readCommandLine(int argc, char** argv) {
    CommandLine line;
    if (argc == 1)
        return line;
    const std::string first = argv[1];
    if (argc == 2 && (first == "--help" || first == "-h")) {
        line.asks = CommandLine::Asks::Help;
        return line;
    }
    if (argc == 3 && (first == "--watch" || first == "--verify")) {
        line.asks = first == "--watch" ? CommandLine::Asks::Watch : CommandLine::Asks::Verify;
        line.file = argv[2];
        return line;
    }
    return std::nullopt;
}

// The replay to watch, read before any window opens, as a replay opened in the page is: within
// the largest a replay may be, and only from a file. One that cannot be watched ends the run with
// verify's status and one line.
std::optional<Replay> replayToWatch(const std::string& path, int& status) {
    ReplayReading reading = ReplayShelf::readAt(path);
    if (reading.verdict == ReplayReading::Verdict::Read)
        return std::move(reading.replay);
    std::fprintf(stderr, "rotorstorm: cannot watch %s: %s\n", path.c_str(),
                 reading.problem.c_str());
    status = reading.verdict == ReplayReading::Verdict::OtherRules ? kReplayOfOtherRules
                                                                   : kReplayDoesNotHold;
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv) {
    const platform::Extras& offers = platform::extras();
    CommandLine line;
    if (offers.replays) {
        const std::optional<CommandLine> read = readCommandLine(argc, argv);
        if (!read) {
            std::fputs(kUsage, stderr);
            return kBadArguments;
        }
        line = *read;
    }
    if (line.asks == CommandLine::Asks::Help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (line.asks == CommandLine::Asks::Verify)
        return verifyReplayFile(line.file, std::cout, std::cerr);
    std::optional<Replay> watched;
    if (line.asks == CommandLine::Asks::Watch) {
        int status = 0;
        watched = replayToWatch(line.file, status);
        if (!watched)
            return status;
    }

    // Both report their one line on stderr; without a screen or every picture there is nothing
    // to play.
    if (!initScreen())
        return kStartupFailed;
    if (!loadBitmaps() || (offers.addsPictures() && !loadExtraPictures())) {
        freeBitmaps();
        SDL_Quit();
        return kStartupFailed;
    }
    loadSounds();
    bool playedThrough;
    {
        Run run(offers);
        playedThrough = watched ? run.watch(*watched) : run.play();
    }
    freeBitmaps();
    freeSounds();
    exitToMenu();
    return playedThrough ? 0 : kCannotGoOn;
}
