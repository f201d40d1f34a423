#pragma once
// How hard a game is: NORMAL is the game as it was made, frame for frame; EASY and HARD change
// it by the rules of their level. A game's level is chosen before it starts and stays for the
// whole game; every level is as deterministic as NORMAL.
#include <optional>
#include <string>

enum class Difficulty { Easy, Normal, Hard };
constexpr int kDifficulties = 3;

// The level of the game that starts next (startGame) and of the one being played.
void setDifficulty(Difficulty level);
Difficulty difficulty();

// "easy", "normal", "hard": the names in the settings, the score table and replay files.
const char* nameOf(Difficulty level);
std::optional<Difficulty> difficultyNamed(const std::string& name);
// "EASY", "NORMAL", "HARD": the level as the screens show it.
const char* titleOf(Difficulty level);
