#pragma once
#include <string>
#include <vector>

// The lines a replay reports (digests, then the summary), either printed or held against
// a recorded run. Lines starting with '#' in a recording are notes for people and skipped.
class ReplayOutput {
  public:
    void add(const std::string& line) { lines.push_back(line); }
    void print() const;

    bool loadExpected(const std::string& path, std::string& error);
    // True when the replay said exactly what was recorded; otherwise says on stderr where
    // the two runs first part ways, which is the frame to look at.
    bool matchesExpected(const std::string& name) const;

    const std::vector<std::string>& produced() const { return lines; }

  private:
    std::vector<std::string> lines;
    std::vector<std::string> expected;
};
