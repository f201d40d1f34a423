#pragma once
// While the title waits it takes turns with the score tables, as arcade machines do: the
// picture, then a level's table, the picture, the next level's table, and so on - only the
// tables of the levels that have games in them.
#include "game/Difficulty.h"

#include <cstdint>
#include <vector>

class TitleTurns {
  public:
    static constexpr uint32_t kTitleMs = 8000;
    static constexpr uint32_t kTableMs = 5000;

    struct Page {
        bool table = false;
        Difficulty level = Difficulty::Normal; // the table's, when it is one
        bool operator==(const Page& other) const {
            return table == other.table && (!table || level == other.level);
        }
    };

    explicit TitleTurns(std::vector<Difficulty> levelsWithGames)
        : levels(std::move(levelsWithGames)) {}
    // The page to show this long after the title came up.
    Page pageAt(uint32_t elapsedMs) const;

  private:
    std::vector<Difficulty> levels;
};
