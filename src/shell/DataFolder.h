#pragma once
// The game's pictures and sounds as a player has to be told about them: by full path, and
// with advice that fits why a file could not be used.
#include <string>

// The absolute path of a data file named relative to the working directory ("./gfx/...").
std::string fullPathOf(const char* path);
// Nothing at all at path. A file that is there but cannot be read is not missing.
bool isMissing(const char* path);
// The working directory holds gfx/ or sfx/: it is a data folder (a build folder, or the
// installed data folder the launcher changes to), so a file missing here has been lost.
bool isInDataFolder();
