/*
 * Starts a program in a forked child, captures its stdout and stderr through two pipes, and
 * collects its exit status within a time limit. The constructor forks and starts one reader thread
 * per pipe; wait() reaps or kills the child, joins the readers and only then copies their text.
 * For root, a private read-only mount stands in for folder modes, and whyRootWritesAnyway tries
 * that mount in a throwaway child first.
 */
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
    // Ends at 0, which a pipe gives only once every copy of its write end is closed, or at an
    // error.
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
    // _exit skips the exit handlers and stream buffers inherited from the parent, which would
    // otherwise run or be flushed twice.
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
    // The errno travels back as the probe's exit status, with 0 for success.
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
                           const Environment& environment, const std::string& readOnly,
                           const std::vector<std::string>& arguments) {
    int pipeEnds[2], outputEnds[2];
    // If a pipe cannot be made, child stays -1 and wait() returns a default result.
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
    // These pointers lead into the strings in words, so words must not change between here and
    // execv.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    child = fork();
    if (child == 0) {
        // The pipe ends are copied onto the standard streams before the originals are closed.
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
        if (!readOnly.empty()) {
            // Mounting comes before chdir, because a working directory entered earlier would stay
            // on the writable mount underneath. Status 126 marks a failed mount, 127 a failed
            // chdir or exec.
            if (const int error = keepRootFromWriting(readOnly.c_str()))
                failInChild(readOnly.c_str(), error, 126);
        }
        if (chdir(folder.c_str()) != 0)
            failInChild(folder.c_str(), errno, 127);
        execv(program.c_str(), argv.data());
        failInChild(program.c_str(), errno, 127);
    }
    // The parent must drop its write ends, or the readers would never see the end of the output.
    close(pipeEnds[1]);
    close(outputEnds[1]);
    errorPipe = pipeEnds[0];
    outputPipe = outputEnds[0];
    // Read on side threads so a chatty child never blocks on a full pipe.
    errorReader = std::thread([this] { errors = readAll(errorPipe); });
    outputReader = std::thread([this] { output = readAll(outputPipe); });
}

RunningChild::~RunningChild() {
    // Kills a child that is still running and joins both readers; destroying a joinable
    // std::thread would end the test program.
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
    // Polls every 10 ms. The child is checked before the clock, so even a timeout of 0 collects
    // one that has already ended.
    while ((done = waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        kill(child, SIGKILL);
        // Reaps the killed child so no zombie stays behind; exited remains false.
        waitpid(child, &status, 0);
    } else if (WIFEXITED(status)) {
        result.exited = true;
        result.status = WEXITSTATUS(status);
    }
    // Marks the child as collected: another wait(), or the destructor, then does nothing.
    child = -1;
    // The readers write errors and output, so both must finish before those strings are copied or
    // the pipes closed.
    errorReader.join();
    outputReader.join();
    close(errorPipe);
    close(outputPipe);
    result.errors = errors;
    result.output = output;
    return result;
}

ChildResult runChild(const std::string& program, const std::string& folder,
                     const Environment& environment, int timeoutSeconds,
                     const std::string& readOnly, const std::vector<std::string>& arguments) {
    return RunningChild(program, folder, environment, readOnly, arguments).wait(timeoutSeconds);
}

std::string makeEmptyFolder() {
    std::string folder = ::testing::TempDir() + "rotorstorm_XXXXXX";
    // mkdtemp replaces the X's in the string itself, so folder then holds the real name.
    if (!mkdtemp(folder.data()))
        return {};
    return folder;
}
