// The page keeps the player's files in the browser's own storage (IndexedDB), mounted at one
// folder before the game starts; the game writes there as to any folder, and each save is
// copied to the lasting storage at once.
#include "platform/Storage.h"

#include <emscripten.h>

namespace {
constexpr const char* kSavesFolder = "/saves";

class PageStorage : public platform::Storage {
  public:
    std::string folderFor(platform::Keeps what) const override {
        return what == platform::Keeps::Replays ? std::string(kSavesFolder) + "/replays"
                                                : kSavesFolder;
    }
    void filesSaved() override {
        EM_ASM({
            if (Module.onFilesSaved)
                Module.onFilesSaved();
        });
    }
    bool isBeingRefreshed() const override {
        return EM_ASM_INT({ return Module.saves && Module.saves.pulling ? 1 : 0; }) != 0;
    }
};
} // namespace

platform::Storage& platform::storage() {
    static PageStorage browserStorage;
    return browserStorage;
}
