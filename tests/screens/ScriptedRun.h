#pragma once
// The real game started with the scripted player preloaded (player/ScriptedPlayer.cc): on
// SDL's dummy drivers, keeping its files where it is told, the script in its environment.
#include "ChildProcess.h"

#include <string>

inline Environment scriptedRun(const std::string& dataHome, const std::string& configHome,
                               const std::string& script) {
    return {{"SDL_VIDEODRIVER", "dummy"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"XDG_DATA_HOME", dataHome},
            {"XDG_CONFIG_HOME", configHome},
            // In a sanitized build SDL's known leak is suppressed without a word: a run's
            // stderr is checked line by line.
            {"ASAN_OPTIONS", "verify_asan_link_order=0"},
            {"LSAN_OPTIONS",
             std::string("suppressions=") + SDL_LEAK_SUPPRESSIONS + ":print_suppressions=0"},
            {"LD_PRELOAD", SCRIPTED_PLAYER},
            {"ROTORSTORM_PLAYER", script}};
}
