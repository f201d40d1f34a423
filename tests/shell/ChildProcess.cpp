/*
 * Runs a program in a forked child and hands back its exit status and stderr. The child points
 * stderr at a pipe and replaces itself with the program, while the parent drains the pipe on a
 * side thread, polls for the exit and kills the child once the deadline passes.
 */
#include "ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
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

ChildResult runChild(const std::string& program, const std::string& folder,
                     const std::vector<std::pair<std::string, std::string>>& environment,
                     int timeoutSeconds) {
    int errorPipe[2];
    if (pipe(errorPipe) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(errorPipe[1], STDERR_FILENO);
        close(errorPipe[0]);
        close(errorPipe[1]);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        if (chdir(folder.c_str()) == 0)
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only when chdir or execl fails; the caller sees an ordinary exit with status
        // 127.
        _exit(127);
    }
    // read reports end of file only once no write end is open, so keeping this copy would leave
    // reader.join() waiting forever.
    close(errorPipe[1]);

    // Read on a side thread so a chatty child never blocks on a full pipe.
    std::string errors;
    std::thread reader([&] { errors = readAll(errorPipe[0]); });
    ChildResult result;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    pid_t done = 0;
    while ((done = waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        kill(child, SIGKILL);
        // Blocks until the killed child is reaped; exited stays false.
        waitpid(child, &status, 0);
    } else if (WIFEXITED(status)) {
        result.exited = true;
        result.status = WEXITSTATUS(status);
    }
    reader.join();
    close(errorPipe[0]);
    result.errors = errors;
    return result;
}

std::string makeEmptyFolder() {
    // mkdtemp replaces the six X's in place, so folder ends up holding the real name.
    std::string folder = ::testing::TempDir() + "rotorstorm_XXXXXX";
    if (!mkdtemp(folder.data()))
        return {};
    return folder;
}
