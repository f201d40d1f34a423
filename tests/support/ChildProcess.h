#pragma once
// Runs the real game binary as a child process, the way a player starts it.
#include <string>
#include <sys/types.h>
#include <thread>
#include <utility>
#include <vector>

struct ChildResult {
    bool exited = false; // false: killed by a signal, or stopped for taking too long
    int status = -1;     // the exit status when it exited
    std::string errors;  // everything it wrote on stderr
    std::string output;  // everything it wrote on stdout
};

// Extra environment for the child: a variable with an empty value is removed instead.
using Environment = std::vector<std::pair<std::string, std::string>>;

// A folder that cannot be written: its modes forbid it, which binds everyone but root. As
// root, this process and every program it starts see the folder mounted again read-only, in a
// mount namespace of their own that the rest of the machine never sees; they stay root, so
// they still reach the game and its files wherever the build lives. Returns 0, or the errno of
// the step that failed. Only system calls, so a child may call it between fork() and exec().
int keepRootFromWriting(const char* folder);

// Why keepRootFromWriting(folder) fails here, tried in a child of its own; empty when it works
// or has nothing to do.
std::string whyRootWritesAnyway(const std::string& folder);

// A child that is running; wait() collects it. A test of a folder that cannot be written names
// it as readOnly, after setting its modes so (see keepRootFromWriting).
class RunningChild {
  public:
    RunningChild(const std::string& program, const std::string& folder,
                 const Environment& environment, const std::string& readOnly = {},
                 const std::vector<std::string>& arguments = {});
    ~RunningChild();
    pid_t pid() const { return child; }
    // Waits at most timeoutSeconds, then kills it.
    ChildResult wait(double timeoutSeconds);

  private:
    pid_t child = -1;
    int errorPipe = -1;
    int outputPipe = -1;
    std::string errors;
    std::string output;
    std::thread errorReader;
    std::thread outputReader;
};

// Starts program in folder with extra environment variables and these arguments, waits at most
// timeoutSeconds. readOnly is as for RunningChild.
ChildResult runChild(const std::string& program, const std::string& folder,
                     const Environment& environment, int timeoutSeconds,
                     const std::string& readOnly = {},
                     const std::vector<std::string>& arguments = {});

// A fresh empty folder under the test temp directory.
std::string makeEmptyFolder();
