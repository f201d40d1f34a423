// rotorstorm-autopilot: plays a game with the autopilot and writes what it pressed as a
// button script, one line per change. That is how the long golden replay was recorded;
// play the script back with rotorstorm-replay to get the very same game. With --restless it
// writes down the soak's restless player instead, whose games are much like a newcomer's.
#include "Autopilot.h"
#include "HeadlessGame.h"
#include "RandomButtons.h"

#include "game/Difficulty.h"
#include "game/Level.h"
#include "shell/Buttons.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {
// The index is the button number, and a button without a name is spelled as its number, which
// scripts accept too. Every entry must be filled, since namesOf makes a string of it.
const char* const kNames[kButtonCount] = {
    "up",    "up-left",  "left",  "down-left", "down",      "down-right",
    "right", "up-right", "start", "9",         "10",        "11",
    "12",    "fire",     "14",    "15",        "volume-up", "volume-down"};

constexpr const char* kUsage =
    "usage: rotorstorm-autopilot FRAMES [--spare-ufo | --restless SEED]\n"
    "                            [--level easy|normal|hard] [--mission N] [--data DIR] > SCRIPT\n";

// Lowest button first: bits 2 and 13 give "left fire". An empty mask gives an empty text, so the
// script line then has only its frames.
std::string namesOf(uint32_t mask) {
    std::string names;
    for (int button = 0; button < kButtonCount; ++button)
        if (mask & (uint32_t{1} << button))
            names += std::string(names.empty() ? "" : " ") + kNames[button];
    return names;
}

struct Options {
    // 0 stands for a missing count, which readOptions refuses.
    long frames = 0;
    bool spareUfo = false;
    std::optional<uint32_t> restlessSeed;
    std::optional<Difficulty> level;
    std::optional<int> firstMission;
    std::string dataFolder = HeadlessGame::programFolder();
};

bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option that lacks its value matches no branch below and ends in the usage text.
        const bool hasValue = i + 1 < argc;
        if (option == "--spare-ufo") {
            options.spareUfo = true;
        } else if (option == "--restless" && hasValue) {
            options.restlessSeed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (option == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (option == "--level" && hasValue) {
            options.level = difficultyNamed(argv[++i]);
            if (!options.level)
                return false;
        } else if (option == "--mission" && hasValue) {
            const int mission = std::atoi(argv[++i]);
            if (mission < 1 || mission > Level::kMissions)
                return false;
            options.firstMission = mission;
        } else if (option[0] != '-') {
            // A word that is no number becomes 0 and fails the test at the end.
            options.frames = std::atol(argv[i]);
        } else {
            return false;
        }
    }
    // Only one player can choose the buttons, so --spare-ufo, which instructs the autopilot, does
    // not go with --restless.
    return options.frames > 0 && !(options.spareUfo && options.restlessSeed);
}

// The command that recorded the script, so that the script says how to record it again.
std::string commandOf(const Options& options) {
    // Lists only what was given on the command line; the data folder is left out.
    std::string command = "rotorstorm-autopilot " + std::to_string(options.frames);
    if (options.spareUfo)
        command += " --spare-ufo";
    if (options.restlessSeed)
        command += " --restless " + std::to_string(*options.restlessSeed);
    if (options.level)
        command += std::string(" --level ") + nameOf(*options.level);
    if (options.firstMission)
        command += " --mission " + std::to_string(*options.firstMission);
    return command;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    HeadlessGame game;
    if (!game.open(options.dataFolder))
        return 3;
    // Comes before startGame, which builds the world at the level set here.
    setDifficulty(options.level.value_or(Difficulty::Normal));
    game.startGame(options.firstMission.value_or(kFirstMission));
    Autopilot pilot(options.spareUfo ? Autopilot::kSpareUfo : Autopilot::kChaseUfo);
    RandomButtons restless(options.restlessSeed.value_or(0));
    std::vector<uint32_t> masks;
    for (long frame = 0; frame < options.frames; ++frame) {
        // The choice is made before its frame runs, so masks[n] is what was held in frame n, the
        // numbering the script uses.
        masks.push_back(options.restlessSeed ? restless.next() : pilot.choose());
        game.runFrame(masks.back());
    }
    // The summary reads the running game, so it comes before endGame. It goes to stderr because
    // stdout carries the script.
    std::fprintf(stderr, "%s\n", game.summary().c_str());
    game.endGame();
    game.close();

    std::printf("# Recorded with: %s\n", commandOf(options).c_str());
    if (options.restlessSeed)
        std::printf(
            "# The restless player: a direction or none for 1 to 90 frames at a time, fire\n"
            "# three times in four, now and then a volume button.\n");
    else
        std::printf("# The autopilot flies low with the gun on, slides out from under whatever is "
                    "about to\n"
                    "# fall on the helicopter, and lines up under falling power-ups%s.\n",
                    options.spareUfo ? "; it leaves the UFO alone" : " and under the UFO");
    // The script plays the same game only at the level and mission it was recorded at.
    if (options.level)
        std::printf("level %s\n", nameOf(*options.level));
    // When left out, playback falls back to the same defaults as above, normal and kFirstMission.
    if (options.firstMission)
        std::printf("mission %d\n", *options.firstMission);
    std::size_t first = 0;
    // Writes each run of equal masks as one line. The loop goes one past the end to close the last
    // run, and the size is tested before masks[i] is read. Masks A, A, B: at i = 2 the mask
    // changes and "0-1 A" is written; at i = 3 the end is reached and "2 B" follows.
    for (std::size_t i = 1; i <= masks.size(); ++i) {
        if (i < masks.size() && masks[i] == masks[first])
            continue;
        if (i - 1 == first)
            std::printf("%zu %s\n", first, namesOf(masks[first]).c_str());
        else
            std::printf("%zu-%zu %s\n", first, i - 1, namesOf(masks[first]).c_str());
        first = i;
    }
    // The quit frame is itself played, so 100 recorded frames, 0 to 99, need "quit 99" to give 100
    // again.
    std::printf("quit %ld\n", options.frames - 1);
    return 0;
}
