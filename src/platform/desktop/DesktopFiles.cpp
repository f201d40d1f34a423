// Where a desktop keeps the player's files: the XDG base directories, as every Linux
// desktop program does - scores with the data (~/.local/share), settings with the
// configuration (~/.config). PortMaster's launch script points both at the port's own conf/.
#include "platform/Platform.h"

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
} // namespace

namespace platform {

std::string folderFor(Keeps what) {
    const std::string base = what == Keeps::Scores ? baseFolder("XDG_DATA_HOME", ".local/share")
                                                   : baseFolder("XDG_CONFIG_HOME", ".config");
    return base.empty() ? base : base + "/" + kFolderName;
}

// The files on a desktop are the lasting ones.
void filesSaved() {}

} // namespace platform
