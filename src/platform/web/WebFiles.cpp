// The page keeps the player's files in the browser's own storage (IndexedDB), mounted at one
// folder before the game starts; the game writes there as to any folder, and each save is
// copied to the lasting storage at once.
#include "platform/Platform.h"

#include <emscripten.h>

namespace {
constexpr const char* kSavesFolder = "/saves";
} // namespace

namespace platform {

std::string folderFor(Keeps) {
    return kSavesFolder;
}

void filesSaved() {
    EM_ASM({
        if (Module.onFilesSaved)
            Module.onFilesSaved();
    });
}

} // namespace platform
