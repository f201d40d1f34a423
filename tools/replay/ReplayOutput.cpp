/*
 * Collects report lines and either prints them or compares them with lines read from a file.
 * loadExpected must succeed before matchesExpected means anything. Only the recording is trimmed
 * and filtered, so a produced line that ends in a space or starts with '#' could not match.
 */
#include "ReplayOutput.h"

#include <cstdio>
#include <fstream>

void ReplayOutput::print() const {
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
}

bool ReplayOutput::loadExpected(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    expected.clear();
    std::string line;
    while (std::getline(file, line)) {
        // Takes off the carriage return of a file with Windows line ends.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            expected.push_back(line);
    }
    return true;
}

bool ReplayOutput::matchesExpected(const std::string& name) const {
    // The shared part is compared first, so a differing line is named before a mere difference in
    // length.
    const std::size_t common = lines.size() < expected.size() ? lines.size() : expected.size();
    for (std::size_t i = 0; i < common; ++i) {
        if (lines[i] != expected[i]) {
            std::fprintf(stderr,
                         "%s: the replay differs from the recording first at\n  expected: %s\n  "
                         "got:      %s\n",
                         name.c_str(), expected[i].c_str(), lines[i].c_str());
            return false;
        }
    }
    if (lines.size() != expected.size()) {
        std::fprintf(stderr, "%s: the recording has %zu lines, the replay %zu\n", name.c_str(),
                     expected.size(), lines.size());
        return false;
    }
    std::printf("%s: %zu lines match\n", name.c_str(), lines.size());
    return true;
}
