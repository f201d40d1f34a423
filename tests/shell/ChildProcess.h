#pragma once
// Runs the real game binary as a child process, the way a player starts it.
#include <string>
#include <utility>
#include <vector>

struct ChildResult {
    bool exited = false; // false: killed by a signal, or stopped for taking too long
    int status = -1;     // the exit status when it exited
    std::string errors;  // everything it wrote on stderr
};

// Starts program in folder with extra environment variables, waits at most timeoutSeconds.
ChildResult runChild(const std::string& program, const std::string& folder,
                     const std::vector<std::pair<std::string, std::string>>& environment,
                     int timeoutSeconds);

// A fresh empty folder under the test temp directory.
std::string makeEmptyFolder();
