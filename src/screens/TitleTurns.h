#pragma once
// While the title waits it takes turns with the score table, as arcade machines do: the
// picture first, then the table, and so on - but only when the table has games in it.
#include <cstdint>

class TitleTurns {
  public:
    enum class Page { Title, Table };
    static constexpr uint32_t kTitleMs = 8000;
    static constexpr uint32_t kTableMs = 5000;

    explicit TitleTurns(bool tableHasGames) : withTable(tableHasGames) {}
    // The page to show this long after the title came up.
    Page pageAt(uint32_t elapsedMs) const;

  private:
    bool withTable;
};
