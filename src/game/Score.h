#pragma once
#include <SDL.h>
#include <cstdint>

// The score and the high score, shown on the right-hand panel.
constexpr int kScoreX = 309;
constexpr int kScoreY = 20;
constexpr int kHighScoreY = 70;

// The most the right-hand panel shows whole, in six digits: a score stops counting there.
constexpr uint32_t kLargestScore = 999999;

void addScore(uint32_t points);
void drawScore();
void drawNumber(int x, int y, uint32_t value, Uint32 fillColour, bool fill);
uint32_t getScore();
uint32_t getHighScore();
// Another game in the same run: the score starts at 0 again under the run's high score.
void startScoreAgain();
// The best score ever played here, from the table the player keeps: the high score starts
// there, so it means the best game of all. It still rises as the score passes it.
void raiseHighScoreTo(uint32_t best);
// The best score of the level a game is played at, whatever the last game's was.
void setHighScore(uint32_t best);
// Back to a fresh run's 0 and 0; for the tests, which play many runs in one process.
void resetScore();
