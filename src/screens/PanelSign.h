#pragma once
// A sign over the left-hand panel's name plate, for a game that is not the usual one: REPLAY
// (whose game, and how it is shown) or PRACTICE (at which level). Three short lines, the first
// in the sign's ink, the second bright, the third dim.
#include <SDL.h>

#include <string>

void drawPanelSign(SDL_Surface* screen, const std::string& title, const std::string& second,
                   const std::string& third);
// Puts the sign on the screen; the panels are shown only as they change.
void showPanelSign(SDL_Surface* screen);
