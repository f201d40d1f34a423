#pragma once
// One game as a replay keeps it: what it was, how it began, the buttons held in each of its
// frames and a check of the game's state every second. The file's layout is ReplayFile's.
#include "game/Difficulty.h"
#include "game/Game.h"
#include "game/GameVersion.h"
#include "game/RulesVersion.h"

#include <cstdint>
#include <string>
#include <vector>

struct Replay {
    // A state check after every 60th frame: one a second of play.
    static constexpr int kFramesPerCheck = 60;
    // A day of play; the recorder stops there, and a file that claims more is not one of ours.
    static constexpr int64_t kMaxFrames = int64_t{60} * 60 * 60 * 24;
    // The game speeds a player may choose, in per cent; they pace frames and never change one.
    static constexpr int kSpeeds[] = {100, 75, 50};
    static constexpr int kFullSpeed = 100;
    // The missions come round again after the fourth.
    static constexpr int kLastMission = 4;

    std::string gameVersion = kGameVersion;
    int rules = kRulesVersion;
    Difficulty level = Difficulty::Normal;
    int speed = kFullSpeed;
    std::string initials = "AAA";
    uint32_t score = 0;          // as the game ended
    int mission = kFirstMission; // the one being played as it ended
    std::string date;            // YYYY-MM-DD, the day it was played
    int firstMission = kFirstMission;
    bool practice = false; // a practice game, kept out of the tables
    // Where the random sequence stood as the game began: the draws made since the run's seed.
    uint64_t drawsBefore = 0;

    std::vector<uint32_t> buttons; // each frame's held buttons, bit n for button n
    std::vector<uint32_t> checks;  // after frames 59, 119, 179, ...

    int64_t frames() const { return static_cast<int64_t>(buttons.size()); }
    static int64_t checksFor(int64_t frames) { return frames / kFramesPerCheck; }
    // Whether a state check is taken after this frame (counted from 0).
    static bool isCheckedAfter(int64_t frame) { return (frame + 1) % kFramesPerCheck == 0; }
};
