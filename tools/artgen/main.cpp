// Draws every picture and sound of the game into gfx/ and sfx/ under the output folder, at
// the paths the game loads them from. The same source always writes the same bytes.
//
//   rotorstorm-artgen [--out FOLDER] [--contact-sheet FILE.bmp]
#include "ContactSheet.h"
#include "PictureBook.h"
#include "SoundArt.h"
#include "WavFile.h"
#include "shell/Pictures.h"
#include "shell/Sound.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<double> synthesise(int index) {
    switch (index) {
    case kSoundLaser1:
        return sound::laserZap();
    case kSoundLaser2:
        return sound::enemyShot();
    case kSoundExplosion:
        return sound::explosion();
    case kSoundClank:
        return sound::clank();
    default:
        return sound::machineGunShot();
    }
}

// The game's paths start with "./"; they are relative to the folder the game runs in.
fs::path under(const fs::path& root, const char* gamePath) {
    return root / fs::path(gamePath).lexically_normal();
}

} // namespace

int main(int argc, char** argv) {
    fs::path root = ".";
    std::string sheetPath;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            root = argv[++i];
        else if (!std::strcmp(argv[i], "--contact-sheet") && i + 1 < argc)
            sheetPath = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--out FOLDER] [--contact-sheet FILE.bmp]\n", argv[0]);
            return 2;
        }
    }

    std::vector<Canvas> pictures;
    for (int index = 0; index < picture::kCount; ++index) {
        const picture::File& file = picture::kFiles[index];
        Canvas drawn = art::drawPicture(index);
        const std::string fault = art::checkPicture(drawn, file.keyed);
        if (!fault.empty()) {
            std::fprintf(stderr, "picture %d (%s): %s\n", index, file.path, fault.c_str());
            return 1;
        }
        const fs::path path = under(root, file.path);
        fs::create_directories(path.parent_path());
        if (!drawn.save(path.string())) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            return 1;
        }
        pictures.push_back(std::move(drawn));
    }
    for (int index = 0; index < kSoundCount; ++index) {
        const fs::path path = under(root, kSoundFiles[index]);
        fs::create_directories(path.parent_path());
        if (!writeWav(path.string(), synthesise(index))) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    if (!sheetPath.empty() && !drawContactSheet(pictures).save(sheetPath)) {
        std::fprintf(stderr, "cannot write %s\n", sheetPath.c_str());
        return 1;
    }
    return 0;
}
