// SPDX-License-Identifier: MIT
#include "tools/ReplayRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace replay {

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

ReplayResult RunReplay(const std::filesystem::path& replay, const std::filesystem::path& work,
                       const std::string& script, const std::string& locale,
                       std::chrono::seconds timeout) {
    std::filesystem::create_directories(work);
    const std::filesystem::path scriptFile = work / "actions.replay";
    const std::filesystem::path outFile = work / "stdout.txt";
    const std::filesystem::path errFile = work / "stderr.txt";
    // The script is written before the fork so that the child finds it in place when the player
    // starts.
    std::ofstream(scriptFile, std::ios::binary) << script;

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start calcolo-replay");
    if (child == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = open("/dev/null", O_RDONLY);
        // Exit status 126 reports a failed redirection or chdir; the parent then reads whatever
        // output files exist, possibly none.
        if (out < 0 || err < 0 || in < 0 || chdir(work.c_str()) != 0) _exit(126);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        setenv("LC_ALL", locale.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(replay.c_str(), replay.c_str(), scriptFile.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails, so status 127 means the player could not be started.
        _exit(127);
    }

    ReplayResult result;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // WNOHANG returns 0 while the child still runs, so the parent polls every 5 ms until it ends
    // or the deadline passes.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // After the kill the child is reaped, so no zombie is left; -1 marks the run as hung.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            result.status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (result.status != -1)
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Output is read even after a timeout, so a hung run still shows what it printed.
    result.output = Contents(outFile);
    result.errors = Contents(errFile);
    return result;
}

}  // namespace replay
