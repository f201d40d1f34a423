// The rules version must change whenever a frame of play does, or old replays would be played
// wrong instead of refused. The golden recordings change exactly when a frame does, so the
// digest of them that sits beside the version must be set again with every new recording,
// and setting it is the moment to raise the version.
#include "game/RulesVersion.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void feed(uint64_t& digest, const std::string& text) {
    for (unsigned char c : text) {
        digest ^= c;
        digest *= kFnvPrime;
    }
}

// FNV-1a over each recording's name and lines, by name; notes for people ('#') and blank
// lines are left out, as the replay player leaves them out when it compares.
uint64_t digestOfRecordings(const fs::path& folder, std::vector<std::string>& names) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".expected")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    uint64_t digest = kFnvOffset;
    for (const std::string& name : names) {
        feed(digest, name + "\n");
        std::ifstream recording(folder / name);
        std::string line;
        while (std::getline(recording, line))
            if (!line.empty() && line[0] != '#')
                feed(digest, line + "\n");
    }
    return digest;
}

std::string hex(uint64_t value) {
    char text[19];
    std::snprintf(text, sizeof text, "0x%016" PRIx64, value);
    return text;
}
} // namespace

TEST(RulesVersion, ChangesWithTheGoldenRecordings) {
    std::vector<std::string> names;
    const uint64_t digest = digestOfRecordings(GOLDEN_RECORDINGS, names);
    ASSERT_FALSE(names.empty()) << "no recordings in " << GOLDEN_RECORDINGS;
    EXPECT_EQ(digest, kGoldenRecordingsDigest)
        << "The golden recordings are not the ones rules " << kRulesVersion
        << " were set with: recording them again means a frame of play changed. Raise "
           "kRulesVersion in src/game/RulesVersion.h, so that replays of the old rules are "
           "refused instead of played wrong, and set kGoldenRecordingsDigest there to "
        << hex(digest)
        << ". Only if nothing but pictures changed (no frame plays differently) set the digest "
           "alone.";
}
