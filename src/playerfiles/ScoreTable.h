#pragma once
// The ten best games played here: each with its score, the pilot's three initials, the
// mission it reached and the day it was played, best first. As text, a version line and then
// one game a line:
//
//   rotorstorm scores 1
//   12300 ANN 3 2026-12-17
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ScoreEntry {
    uint32_t score = 0;
    std::string initials; // three capitals, A to Z
    int mission = 1;      // 1 to 4, the mission the game ended in
    std::string date;     // the day, YYYY-MM-DD
};
bool operator==(const ScoreEntry& a, const ScoreEntry& b);

class ScoreTable {
  public:
    static constexpr int kPlaces = 10;
    static constexpr int kMissions = 4;
    static constexpr int kInitials = 3;

    const std::vector<ScoreEntry>& entries() const { return games; }
    bool empty() const { return games.empty(); }
    uint32_t best() const { return games.empty() ? 0 : games.front().score; }
    // A score of 0 never does; a full table takes only a score above its last.
    bool earnsAPlace(uint32_t score) const;
    // Its place, from 0 at the top, below the games it ties with; -1 when it earns none.
    int insert(const ScoreEntry& entry);
    // The first game equal to before becomes after, in the same place (only its initials
    // change); false when there is none.
    bool replace(const ScoreEntry& before, const ScoreEntry& after);

    std::string toText() const;
    // The table the text holds, or nothing with the reason in fault: a missing or unknown
    // version line, a line that is not a game, an impossible value, more than ten games.
    static std::optional<ScoreTable> fromText(const std::string& text, std::string& fault);

    static bool areInitials(const std::string& text);

  private:
    std::vector<ScoreEntry> games; // best first
};

// Today's date where the player is, as the table writes it.
std::string today();
