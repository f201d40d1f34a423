// rotorstorm-autopilot: plays a game with the autopilot and writes what it pressed as a
// button script, one line per change. That is how the long golden replay was recorded;
// play the script back with rotorstorm-replay to get the very same game.
#include "Autopilot.h"
#include "HeadlessGame.h"

#include "shell/Buttons.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
const char* const kNames[kButtonCount] = {
    "up",    "up-left",  "left",  "down-left", "down",      "down-right",
    "right", "up-right", "start", "9",         "10",        "11",
    "12",    "fire",     "14",    "15",        "volume-up", "volume-down"};

std::string namesOf(uint32_t mask) {
    std::string names;
    for (int button = 0; button < kButtonCount; ++button)
        if (mask & (uint32_t{1} << button))
            names += std::string(names.empty() ? "" : " ") + kNames[button];
    return names;
}
} // namespace

int main(int argc, char** argv) {
    long frames = 0;
    bool spareUfo = false;
    std::string dataFolder = HeadlessGame::programFolder();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--spare-ufo")
            spareUfo = true;
        else if (option == "--data" && i + 1 < argc)
            dataFolder = argv[++i];
        else
            frames = std::atol(argv[i]);
    }
    if (frames <= 0) {
        std::fputs("usage: rotorstorm-autopilot FRAMES [--spare-ufo] [--data DIR] > SCRIPT\n",
                   stderr);
        return 2;
    }
    HeadlessGame game;
    if (!game.open(dataFolder))
        return 3;
    game.startGame();
    Autopilot pilot(spareUfo ? Autopilot::kSpareUfo : Autopilot::kChaseUfo);
    std::vector<uint32_t> masks;
    for (long frame = 0; frame < frames; ++frame) {
        masks.push_back(pilot.choose());
        game.runFrame(masks.back());
    }
    std::fprintf(stderr, "%s\n", game.summary().c_str());
    game.endGame();
    game.close();

    std::printf("# Recorded with: rotorstorm-autopilot %ld%s\n", frames,
                spareUfo ? " --spare-ufo" : "");
    std::printf(
        "# The autopilot flies low with the gun on, slides out from under whatever is about to\n"
        "# fall on the helicopter, and lines up under falling power-ups%s.\n",
        spareUfo ? "; it leaves the UFO alone" : " and under the UFO");
    std::size_t first = 0;
    for (std::size_t i = 1; i <= masks.size(); ++i) {
        if (i < masks.size() && masks[i] == masks[first])
            continue;
        if (i - 1 == first)
            std::printf("%zu %s\n", first, namesOf(masks[first]).c_str());
        else
            std::printf("%zu-%zu %s\n", first, i - 1, namesOf(masks[first]).c_str());
        first = i;
    }
    std::printf("quit %ld\n", frames - 1);
    return 0;
}
