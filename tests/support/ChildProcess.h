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
};

// Extra environment for the child: a variable with an empty value is removed instead.
using Environment = std::vector<std::pair<std::string, std::string>>;

// What the child may do. The superuser may write anywhere, so a test of a folder that cannot
// be written takes that one power from a child started as root. The child stays root, so it
// still reaches the game and its files wherever the build lives, even in a folder that only
// root may enter.
enum class Privileges { AsStarted, BoundByFilePermissions };

// Takes from this process, and from every program it starts, the superuser's power to write
// where a folder's permissions forbid it (CAP_DAC_OVERRIDE). Returns 0, or the errno of the
// step that failed. Only system calls, so a child may call it between fork() and exec().
int giveUpWritingAnywhere();

// Why giveUpWritingAnywhere() cannot work here, or empty when it can (or has nothing to do).
std::string whyWritingAnywhereStays();

// A child that is running; wait() collects it.
class RunningChild {
  public:
    RunningChild(const std::string& program, const std::string& folder,
                 const Environment& environment, Privileges privileges = Privileges::AsStarted);
    ~RunningChild();
    pid_t pid() const { return child; }
    // Waits at most timeoutSeconds, then kills it.
    ChildResult wait(double timeoutSeconds);

  private:
    pid_t child = -1;
    int errorPipe = -1;
    std::string errors;
    std::thread reader;
};

// Starts program in folder with extra environment variables, waits at most timeoutSeconds.
ChildResult runChild(const std::string& program, const std::string& folder,
                     const Environment& environment, int timeoutSeconds,
                     Privileges privileges = Privileges::AsStarted);

// A fresh empty folder under the test temp directory.
std::string makeEmptyFolder();
