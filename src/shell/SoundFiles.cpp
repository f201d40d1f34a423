// The game's sound files, relative to the folder the game is started from. The pictures'
// files are listed with their names, in shell/Pictures.h.
#include "shell/Sound.h"

// clang-format off
const char* const kSoundFiles[kSoundCount] = {
    "./sfx/laser1.wav",
    "./sfx/laser2.wav",
    "./sfx/explosion1.wav",
    "./sfx/clank1.wav",
    "./sfx/machinegun1.wav",
};
// clang-format on
