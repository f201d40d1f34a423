/*
 * Answers from the working directory as it stands at each call, remembering nothing between calls.
 */
#include "shell/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool isFolder(const char* path) {
    struct stat status;
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}
} // namespace

std::string fullPathOf(const char* path) {
    std::string relative = path;
    if (!relative.empty() && relative[0] == '/')
        return relative;
    if (relative.rfind("./", 0) == 0)
        relative.erase(0, 2);
    // Given a null buffer, getcwd allocates the string itself, hence the free below.
    char* here = getcwd(nullptr, 0);
    if (!here) // the working directory itself is gone: the relative name is all there is
        return relative;
    std::string full = std::string(here) + "/" + relative;
    std::free(here);
    return full;
}

bool isMissing(const char* path) {
    struct stat status;
    // ENOTDIR means a parent in the path is no folder; other errors, such as denied access, don't
    // count as missing.
    return stat(path, &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool isInDataFolder() {
    return isFolder("gfx") || isFolder("sfx");
}
