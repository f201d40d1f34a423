#include "ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {
std::string workingDirectory() {
    return std::filesystem::current_path().string();
}
} // namespace

ScratchFolder::ScratchFolder() : previous(workingDirectory()) {
    std::string folder = ::testing::TempDir() + "rotorstorm_scratch_XXXXXX";
    if (!mkdtemp(folder.data()))
        ADD_FAILURE() << "cannot make " << folder;
    std::filesystem::current_path(folder);
    here = workingDirectory();
}

ScratchFolder::~ScratchFolder() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(here);
}

void ScratchFolder::write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = std::filesystem::path(here) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}
