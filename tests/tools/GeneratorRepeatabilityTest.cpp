// The generator draws the same bytes every run, so the pictures and sounds are reproducible
// from source alone; on request it also draws the contact sheet for reviewing the art.
#include "shell/Pictures.h"
#include "shell/Sound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened comes back as an empty vector, not as an error.
std::vector<char> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Returns a path that does not exist yet: leftovers are deleted and nothing is created. The
// process id keeps simultaneous test runs apart, the name keeps folders within one run apart.
fs::path tempFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("rotorstorm-artgen-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    return folder;
}

// The extra text is appended to the command as it is, so it must bring its own leading space. A
// failed run is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value.
fs::path generateInto(const std::string& name, const std::string& extra = "") {
    const fs::path folder = tempFolder(name);
    const std::string command = "./rotorstorm-artgen --out " + folder.string() + extra;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return folder;
}

TEST(GeneratorRepeatability, TwoRunsWriteIdenticalFilesMatchingTheBuildTree) {
    const fs::path first = generateInto("a"), second = generateInto("b");
    std::vector<std::string> files;
    for (const picture::File& f : picture::kFiles)
        files.push_back(f.path);
    for (const char* f : kSoundFiles)
        files.push_back(f);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::vector<char> a = bytesOf(first / file), b = bytesOf(second / file);
        // Without this, a file missing from both runs would compare equal as two empty vectors.
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a, b);
        // The bare relative path is resolved against the working directory, so the test has to run
        // from the build tree.
        EXPECT_EQ(a, bytesOf(file)) << "the build tree's copy is stale";
    }
    fs::remove_all(first);
    fs::remove_all(second);
}

TEST(GeneratorRepeatability, ContactSheetShowsEveryPictureInOneBitmap) {
    // Only the unique name is wanted here; the sheet lies beside the generated folder, not in it,
    // and so is removed separately at the end.
    const fs::path sheet = tempFolder("sheet-picture").string() + ".bmp";
    const fs::path folder = generateInto("sheet", " --contact-sheet " + sheet.string());
    SDL_Surface* drawn = SDL_LoadBMP(sheet.string().c_str());
    ASSERT_NE(drawn, nullptr) << SDL_GetError();
    // Room for all the pictures, the two full screens among them.
    EXPECT_GE(drawn->w * drawn->h, picture::kCount * 64 * 64);
    SDL_FreeSurface(drawn);
    fs::remove_all(folder);
    fs::remove(sheet);
}

} // namespace
