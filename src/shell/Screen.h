#pragma once
// The display surface, joystick 0 and the pixel helpers. Module state lives in Screen.cpp.
#include <SDL.h>

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kScreenDepth = 16;

// Starts SDL, opens joystick 0 and sets the 320x240x16 mode, with the platform's window
// around it. Returns false (after one line on stderr saying what failed) when there is no
// display or no video mode to draw on.
bool initScreen();
SDL_Surface* getDisplay();
SDL_Joystick* getJoystick(); // may be null: no joystick plugged in
// Looks for joysticks again, for a pad plugged in (or unplugged) since the start: joystick 0
// opens anew and the platform chooses its layout again, with that layout's own buttons until
// the player's bindings are set again. True when there is one now.
bool reopenJoystick();
// Frees the display, shuts SDL down and leaves the way the platform leaves: on the console its
// menu program takes over the process; everywhere else this returns and the run ends.
void exitToMenu();

void putPixel(SDL_Surface* surface, int x, int y, Uint32 pixel);
Uint32 getPixel(SDL_Surface* surface, int x, int y);
bool isColourKey(SDL_Surface* surface, int x, int y);
void replaceColour(SDL_Surface* surface, Uint32 from, Uint32 to);
