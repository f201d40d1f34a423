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

// Who the child runs as. The superuser may write anywhere, so a test of a folder that cannot
// be written runs the game as nobody when it is started as root.
enum class Privileges { AsStarted, DroppedFromRoot };

// A child that is running; wait() collects it.
class RunningChild {
  public:
    RunningChild(const std::string& program, const std::string& folder,
                 const Environment& environment, Privileges privileges = Privileges::AsStarted,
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
// timeoutSeconds.
ChildResult runChild(const std::string& program, const std::string& folder,
                     const Environment& environment, int timeoutSeconds,
                     Privileges privileges = Privileges::AsStarted,
                     const std::vector<std::string>& arguments = {});

// A fresh empty folder under the test temp directory.
std::string makeEmptyFolder();
