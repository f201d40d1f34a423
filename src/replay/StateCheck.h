#pragma once
// A check of the game's state, taken once a second while a game is recorded and compared as it
// is played again: a 32-bit FNV-1a digest of what every later frame depends on - the score,
// the lives, the mission and its frame, the random sequence's place, where the helicopter is,
// its shield and its way back, and how many enemies and bullets are in play. One wrong button
// moves the helicopter or its bullets, so it shows by the next check.
#include <cstdint>

// Of the world as it stands; only between startGame() and endGame().
uint32_t stateCheck();
