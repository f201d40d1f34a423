#pragma once
#include "game/Difficulty.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// What a replay presses, frame by frame. One line each, frames counted from the first game
// frame (0):
//
//     # comments run to the end of the line
//     0-299     fire            frames 0 to 299 inclusive
//     300-450   left fire       several buttons, by name ...
//     451       up-left         ... or by number (13 is fire)
//     5000-     fire            from frame 5000 to the end
//     quit 7200                 SDL_QUIT arrives before frame 7200, which is the last
//     level easy                the game is played at this level (easy, normal, hard)
//     mission 3                 and starts at this mission (1 to 4), as practice does
//
// Lines that cover the same frame add their buttons together. A script without a level or
// a mission line leaves them to whoever plays it (NORMAL and mission 1 by default).
class ButtonScript {
  public:
    static constexpr int64_t kNoQuit = -1;

    // Replaces the script by text. False, with "line N: what is wrong" in error, when a line
    // cannot be read; the script is then empty.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);

    // The buttons held in frame, as a mask of button bits (bit n = button n).
    uint32_t heldAt(int64_t frame) const;
    int64_t quitFrame() const { return quit; }
    bool hasQuit() const { return quit != kNoQuit; }
    std::optional<Difficulty> level() const { return playedAt; }
    std::optional<int> firstMission() const { return startsAt; }

    // Button names as scripts spell them, or -1.
    static int buttonNumber(const std::string& name);

  private:
    struct Span {
        int64_t first;
        int64_t last; // inclusive
        uint32_t buttons;
    };
    bool parseLine(const std::string& line, std::string& error);
    bool parseSetting(const std::string& keyword, std::istringstream& words, std::string& error);
    void clear();

    std::vector<Span> spans;
    int64_t quit = kNoQuit;
    std::optional<Difficulty> playedAt;
    std::optional<int> startsAt;
};
