#pragma once
// The ten best games played here at each level: each with its score, the pilot's three
// initials, the mission it reached, the day it was played, the level and the game speed, and
// the replay it was recorded in. As text, a version line, one game a line, and a last line
// that counts them, so that a table cut short at a line's end is told from a shorter one:
//
//   rotorstorm scores 2
//   12300 ANN 3 2026-12-17 normal 100 2026-12-17-183022-12300.rsr
//   5200 BOB 2 2026-12-17 easy 75 -
//   end 2
//
// A table written before levels existed (version 1, no level, no speed, no replay, no last line)
// is read as NORMAL's, at full speed, with no replay.
#include "game/Difficulty.h"
#include "game/Score.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ScoreEntry {
    uint32_t score = 0;
    std::string initials; // three capitals, A to Z
    int mission = 1;      // 1 to 4, the mission the game ended in
    std::string date;     // the day, YYYY-MM-DD
    Difficulty level = Difficulty::Normal;
    int speed = 100;    // per cent: 100, 75 or 50
    std::string replay; // the replay's file name in the replays' folder; empty: none
};
bool operator==(const ScoreEntry& a, const ScoreEntry& b);

class ScoreTable {
  public:
    static constexpr int kPlaces = 10; // at each level
    static constexpr int kMissions = 4;
    static constexpr int kInitials = 3;
    // No game reaches more (the panel's six digits): a table that holds more is damaged.
    static constexpr uint32_t kLargestScore = ::kLargestScore;

    // Every game, each level's best first, the levels in their order.
    const std::vector<ScoreEntry>& entries() const { return games; }
    std::vector<ScoreEntry> entriesOf(Difficulty level) const;
    bool empty() const { return games.empty(); }
    bool hasGamesOf(Difficulty level) const;
    uint32_t best(Difficulty level) const;
    // A score of 0 never does; a level's full table takes only a score above its last.
    bool earnsAPlace(uint32_t score, Difficulty level) const;
    // Its place in its level's table, from 0 at the top, below the games it ties with; -1 when
    // it earns none.
    int insert(const ScoreEntry& entry);
    // The game equal to before becomes after, in the same place (its initials or its replay
    // change); false when there is none.
    bool replace(const ScoreEntry& before, const ScoreEntry& after);
    // Its place in its level's table, from 0; -1 when it is not there.
    int placeOf(const ScoreEntry& entry) const;

    std::string toText() const;
    // The table the text holds, or nothing with the reason in fault: a missing or unknown
    // version line, a line that is not a game, an impossible value, more than ten games at a
    // level, a last line missing or counting otherwise.
    static std::optional<ScoreTable> fromText(const std::string& text, std::string& fault);

    static bool areInitials(const std::string& text);
    static bool isGameSpeed(int percent);

  private:
    void sort();
    std::vector<ScoreEntry> games;
};

// The time where the player is, written by strftime's format.
std::string localNow(const char* format);
// Today's date where the player is, as the table writes it.
std::string today();
