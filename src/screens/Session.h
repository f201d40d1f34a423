#pragma once
// What every screen of a run may reach: the stack it stands on, the player's settings, score
// table and replays, and what the platform offers around the game (read once, by main).
#include "platform/Extras.h"

class ScreenStack;
class SettingsStore;
class HighScores;
class ReplayShelf;

struct Session {
    ScreenStack& stack;
    SettingsStore& settings;
    HighScores& scores;
    ReplayShelf& replays;
    const platform::Extras& offers;
    // Set when the run cannot go on (the next game's pictures could not be loaded).
    bool failed = false;
};
