// rotorstorm-autopilot: plays a game with the autopilot and writes what it pressed as a
// button script, one line per change. That is how the long golden replay was recorded;
// play the script back with rotorstorm-replay to get the very same game.
#include "Autopilot.h"
#include "HeadlessGame.h"

#include "actors/Chopper.h"
#include "game/Game.h"
#include "game/Level.h"
#include "shell/Buttons.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
const char* const kNames[kButtonCount] = {"up",   "up-left",  "left", "down-left", "down", "down-right",
                                          "right", "up-right", "start", "9",        "10",   "11",
                                          "12",   "fire",     "14",   "15",        "volume-up", "volume-down"};

std::string namesOf(uint32_t mask) {
    std::string names;
    for (int button = 0; button < kButtonCount; ++button)
        if (mask & (uint32_t{1} << button))
            names += std::string(names.empty() ? "" : " ") + kNames[button];
    return names;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: rotorstorm-autopilot FRAMES DATA_DIR > script\n", stderr);
        return 2;
    }
    const long frames = std::atol(argv[1]);
    if (chdir(argv[2]) != 0)
        return 2;
    HeadlessGame game;
    if (!game.open())
        return 3;
    game.startGame();
    Autopilot pilot;
    std::vector<uint32_t> masks;
    int lives = player()->getLives();
    for (long frame = 0; frame < frames; ++frame) {
        masks.push_back(pilot.choose());
        game.runFrame(masks.back());
        if (player()->getLives() != lives) {
            lives = player()->getLives();
            std::fprintf(stderr, "frame %ld: lives %d (mission %d, frame %u)\n", frame, lives,
                         level()->getMission(), level()->getFrameCounter());
        }
    }
    std::fprintf(stderr, "%s\n", game.summary().c_str());
    game.endGame();
    game.close();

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
    return 0;
}
