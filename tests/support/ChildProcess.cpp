#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
std::string readAll(int fd) {
    std::string text;
    char buffer[512];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    return text;
}

// A child that cannot start the game says which step failed, on its own stderr.
[[noreturn]] void failInChild(const char* step, int error, int status) {
    const char* const parts[] = {"child: ", step, ": ", std::strerror(error), "\n"};
    for (const char* part : parts)
        if (write(STDERR_FILENO, part, std::strlen(part)) < 0)
            break;
    _exit(status);
}

struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
};

bool inEffect(const Capabilities& held, int capability) {
    return held.sets[CAP_TO_INDEX(capability)].effective & CAP_TO_MASK(capability);
}

// A program that root starts gains every power still in the bounding set, so that set must
// lose it too, which takes CAP_SETPCAP.
bool rootRegains(int capability) {
    return geteuid() == 0 && prctl(PR_CAPBSET_READ, capability) == 1;
}
} // namespace

int giveUpWritingAnywhere() {
    Capabilities held;
    if (syscall(SYS_capget, &held.header, held.sets) != 0)
        return errno;
    if (rootRegains(CAP_DAC_OVERRIDE) && prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE) != 0)
        return errno;
    __user_cap_data_struct& set = held.sets[CAP_TO_INDEX(CAP_DAC_OVERRIDE)];
    set.effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    set.permitted &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    set.inheritable &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    return syscall(SYS_capset, &held.header, held.sets) == 0 ? 0 : errno;
}

std::string whyWritingAnywhereStays() {
    Capabilities held;
    if (syscall(SYS_capget, &held.header, held.sets) != 0)
        return std::string("cannot read this process's capabilities: ") + std::strerror(errno);
    if (rootRegains(CAP_DAC_OVERRIDE) && !inEffect(held, CAP_SETPCAP))
        return "root here lacks CAP_SETPCAP, so a game it starts could write anywhere still";
    return {};
}

RunningChild::RunningChild(const std::string& program, const std::string& folder,
                           const Environment& environment, Privileges privileges) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        for (const auto& [name, value] : environment) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        if (privileges == Privileges::BoundByFilePermissions) {
            if (const int error = giveUpWritingAnywhere())
                failInChild("cannot give up writing anywhere", error, 126);
        }
        if (chdir(folder.c_str()) != 0)
            failInChild(folder.c_str(), errno, 127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        failInChild(program.c_str(), errno, 127);
    }
    close(pipeEnds[1]);
    errorPipe = pipeEnds[0];
    // Read on a side thread so a chatty child never blocks on a full pipe.
    reader = std::thread([this] { errors = readAll(errorPipe); });
}

RunningChild::~RunningChild() {
    if (child > 0)
        wait(0);
}

ChildResult RunningChild::wait(double timeoutSeconds) {
    ChildResult result;
    if (child <= 0)
        return result;
    int status = 0;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    pid_t done = 0;
    while ((done = waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    } else if (WIFEXITED(status)) {
        result.exited = true;
        result.status = WEXITSTATUS(status);
    }
    child = -1;
    reader.join();
    close(errorPipe);
    result.errors = errors;
    return result;
}

ChildResult runChild(const std::string& program, const std::string& folder,
                     const Environment& environment, int timeoutSeconds, Privileges privileges) {
    return RunningChild(program, folder, environment, privileges).wait(timeoutSeconds);
}

std::string makeEmptyFolder() {
    std::string folder = ::testing::TempDir() + "rotorstorm_XXXXXX";
    if (!mkdtemp(folder.data()))
        return {};
    return folder;
}
