// Where a desktop keeps the player's files: the XDG base directories, as every Linux desktop
// program does - scores with the data (~/.local/share), settings with the configuration
// (~/.config), replays in a folder of their own beside the scores. PortMaster's launch script
// points them at the port's own conf/.
#include "platform/Storage.h"

#include <cstdlib>

namespace {
constexpr const char* kFolderName = "rotorstorm";

// The XDG rule: a variable that is unset, empty or not an absolute path counts as unset, and
// the default under the home folder stands.
std::string baseFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && chosen[0] == '/')
        return chosen;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/" + underHome;
    return {};
}

// The files on a desktop are the lasting ones: nothing to copy anywhere after a save.
class DesktopStorage : public platform::Storage {
  public:
    std::string folderFor(platform::Keeps what) const override {
        const std::string base = what == platform::Keeps::Settings
                                     ? baseFolder("XDG_CONFIG_HOME", ".config")
                                     : baseFolder("XDG_DATA_HOME", ".local/share");
        if (base.empty())
            return base;
        return base + "/" + kFolderName + (what == platform::Keeps::Replays ? "/replays" : "");
    }
};
} // namespace

platform::Storage& platform::storage() {
    static DesktopStorage xdgFolders;
    return xdgFolders;
}
