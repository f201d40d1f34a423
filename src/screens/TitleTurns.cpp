/*
 * Works out the title's page from the elapsed time alone.
 */
#include "screens/TitleTurns.h"

TitleTurns::Page TitleTurns::pageAt(uint32_t elapsedMs) const {
    if (levels.empty())
        return {};
    constexpr uint32_t kTurn = kTitleMs + kTableMs;
    const uint32_t turn = elapsedMs / kTurn;
    if (elapsedMs % kTurn < kTitleMs)
        return {};
    // With two levels, 21000 ms is turn 1, 8000 ms in: levels[1].
    return {true, levels[turn % levels.size()]};
}
