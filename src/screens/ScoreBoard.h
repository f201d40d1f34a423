#pragma once
// The score table on a plate: "HIGH SCORES" and ten places, each with its initials, score,
// mission and day; places not yet taken show dashes. One place may be marked (the game just
// added), drawn in the sign's warm colour with arrows beside it.
#include "playerfiles/ScoreTable.h"

#include <SDL.h>

constexpr int kScoreBoardWidth = 184;
constexpr int kScoreBoardHeight = 136;

// Draws the plate with its top-left corner at x, y. marked: a place from 0, or -1.
void drawScoreBoard(SDL_Surface* screen, int x, int y, const ScoreTable& table, int marked);
