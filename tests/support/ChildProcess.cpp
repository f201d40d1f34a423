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
                           const Environment& environment, Privileges privileges,
                           const std::vector<std::string>& arguments) {
    int pipeEnds[2], outputEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    if (pipe(outputEnds) != 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return;
    }
    // Made before the fork: the child may only make async-signal-safe calls after it.
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        dup2(outputEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        close(outputEnds[0]);
        close(outputEnds[1]);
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
            execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    close(outputEnds[1]);
    errorPipe = pipeEnds[0];
    outputPipe = outputEnds[0];
    // Read on side threads so a chatty child never blocks on a full pipe.
    errorReader = std::thread([this] { errors = readAll(errorPipe); });
    outputReader = std::thread([this] { output = readAll(outputPipe); });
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
    errorReader.join();
    outputReader.join();
    close(errorPipe);
    close(outputPipe);
    result.errors = errors;
    result.output = output;
    return result;
}

ChildResult runChild(const std::string& program, const std::string& folder,
                     const Environment& environment, int timeoutSeconds, Privileges privileges,
                     const std::vector<std::string>& arguments) {
    return RunningChild(program, folder, environment, privileges, arguments).wait(timeoutSeconds);
}

std::string makeEmptyFolder() {
    std::string folder = ::testing::TempDir() + "rotorstorm_XXXXXX";
    if (!mkdtemp(folder.data()))
        return {};
    return folder;
}
