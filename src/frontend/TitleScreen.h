#pragma once
#include "frontend/PlayerSettings.h"
#include "frontend/ScoreTable.h"

#include <cstdint>
#include <functional>

// Shows the title picture, taking turns with the score table when it has games, and waits for
// any key or the START button. Where the player's settings are kept, O, Tab, SELECT or the
// page's Options button open the options first. False when the player asked to quit instead
// (closed the window, or held START and SELECT).
bool runTitleScreen(const ScoreTable& table, PlayerSettings& settings);
// The title picture over the whole screen.
void showTitle();
// The score table over the title's sky, between its name and its hints.
void showTitleTable(const ScoreTable& table);
constexpr int kTitleTableTop = 46; // below the game's name
// Waits for the player, the title already drawn. While nothing comes, whileWaiting (when
// given) is called with the time since the wait began, to change what the title shows.
enum class TitleChoice { Start, Options, Quit };
TitleChoice waitForChoice(bool offerOptions,
                          const std::function<void(uint32_t elapsedMs)>& whileWaiting = {});
// The same without options: true for a start, false for a quit.
bool waitForStart();
