// The console keeps nothing from run to run: the high score lives as long as the run, and
// every setting is the game's own.
#include "platform/Platform.h"

namespace platform {

std::string folderFor(Keeps) {
    return {};
}

void filesSaved() {}

} // namespace platform
