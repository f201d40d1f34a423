#pragma once
#include "frontend/ScoreTable.h"

#include <cstdint>
#include <functional>

// Shows the title picture, taking turns with the score table when it has games, and waits for
// any key or the START button. False when the player asked to quit instead (closed the window,
// or held START and SELECT).
bool runTitleScreen(const ScoreTable& table);
// The title picture over the whole screen.
void showTitle();
// The score table over the title's sky, between its name and its hints.
void showTitleTable(const ScoreTable& table);
constexpr int kTitleTableTop = 46; // below the game's name
// Waits for a start input, the title already drawn. While nothing comes, whileWaiting (when
// given) is called with the time since the wait began, to change what the title shows.
bool waitForStart(const std::function<void(uint32_t elapsedMs)>& whileWaiting = {});
