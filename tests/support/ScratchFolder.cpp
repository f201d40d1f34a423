/*
 * Makes a uniquely named temporary folder, optionally enters it, and removes it on destruction.
 * The previous working directory is recorded before any change.
 */
#include "ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>

namespace {
std::string workingDirectory() {
    return std::filesystem::current_path().string();
}
} // namespace

ScratchFolder::ScratchFolder(Enter enter) : previous(workingDirectory()) {
    std::string folder = ::testing::TempDir() + "rotorstorm_scratch_XXXXXX";
    if (!mkdtemp(folder.data()))
        ADD_FAILURE() << "cannot make " << folder;
    // Resolves links, so path() equals what getcwd reports inside the folder.
    here = std::filesystem::canonical(folder).string();
    if (enter == Enter::Yes)
        std::filesystem::current_path(here);
}

ScratchFolder::~ScratchFolder() {
    // Leaves the folder before deleting it, so the process never stands in a removed directory.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(here);
}

void ScratchFolder::write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = std::filesystem::path(here) / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when write
    // returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
