#pragma once
// A level's score table on a plate: the level's name and ten places, each with its initials,
// score, mission and day, and the game speed where it was slower; places not yet taken show
// dashes. One place may be marked (the game just added, or the one chosen to watch), drawn in
// the sign's warm colour with an arrow beside it; a game not yet saved to the player's file
// shows a star.
#include "game/Difficulty.h"
#include "playerfiles/ScoreTable.h"

#include <SDL.h>

#include <functional>

constexpr int kScoreBoardWidth = 184;
constexpr int kScoreBoardHeight = 136;

struct ScoreBoardLook {
    int marked = -1;       // a place from 0, or -1
    bool turnable = false; // arrows either side of the level's name: left and right turn it
    std::function<bool(const ScoreEntry&)> notYetKept; // none: every game is
};

// Draws the plate with its top-left corner at x, y.
void drawScoreBoard(SDL_Surface* screen, int x, int y, const ScoreTable& table, Difficulty level,
                    const ScoreBoardLook& look = {});
