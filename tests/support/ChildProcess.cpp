#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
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

// A child that cannot start its program says which step failed, on its own stderr.
[[noreturn]] void failInChild(const char* step, int error, int status) {
    const char* const parts[] = {"child: ", step, ": ", std::strerror(error), "\n"};
    for (const char* part : parts)
        if (write(STDERR_FILENO, part, std::strlen(part)) < 0)
            break;
    _exit(status);
}
} // namespace

int keepRootFromWriting(const char* folder) {
    if (geteuid() != 0)
        return 0;
    // Everything is made private first, so that the new mount stays in this namespace.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(folder, folder, nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return errno;
    return 0;
}

std::string whyRootWritesAnyway(const std::string& folder) {
    if (geteuid() != 0)
        return {};
    const pid_t probe = fork();
    if (probe == 0)
        _exit(keepRootFromWriting(folder.c_str()));
    int status = 0;
    if (probe < 0 || waitpid(probe, &status, 0) != probe || !WIFEXITED(status))
        return "cannot try a read-only mount of " + folder + " in a child";
    if (WEXITSTATUS(status) == 0)
        return {};
    return "root writes anywhere, and cannot mount " + folder +
           " read-only in a namespace of its own here: " + std::strerror(WEXITSTATUS(status));
}

RunningChild::RunningChild(const std::string& program, const std::string& folder,
                           const Environment& environment, const std::string& readOnly) {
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
        if (!readOnly.empty()) {
            if (const int error = keepRootFromWriting(readOnly.c_str()))
                failInChild(readOnly.c_str(), error, 126);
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
                     const Environment& environment, int timeoutSeconds,
                     const std::string& readOnly) {
    return RunningChild(program, folder, environment, readOnly).wait(timeoutSeconds);
}

std::string makeEmptyFolder() {
    std::string folder = ::testing::TempDir() + "rotorstorm_XXXXXX";
    if (!mkdtemp(folder.data()))
        return {};
    return folder;
}
