#include "ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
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
} // namespace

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
        constexpr uid_t kNobody = 65534;
        if (privileges == Privileges::DroppedFromRoot && geteuid() == 0 &&
            (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(126);
        if (chdir(folder.c_str()) == 0)
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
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
