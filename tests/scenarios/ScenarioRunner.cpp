// SPDX-License-Identifier: MIT
// Plays one scenario file with calcolo-replay and compares what it prints.
//
// A scenario is a replay script whose comment lines also say what to expect:
//   #> LINE       a line the run must print, in order (all of them, exactly)
//   # locale: X   LC_ALL for the run (default it_IT.UTF-8)
//   # exit: N     the exit status the run must end with (default 0)
//   # clip: F     copy the clip F (from CLIPS) into the run's folder as Fuoco.avi
//   # folder: D   create a folder named D in the run's folder
// The run's current folder is an empty folder of its own.
//
//   scenario-runner REPLAY SCENARIO WORK CLIPS
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Expectation {
    std::string output;
    std::string locale = "it_IT.UTF-8";
    int exitStatus = 0;
    std::string clip;
    std::string folder;
};

bool Directive(const std::string& line, const std::string& prefix, std::string& value) {
    if (line.rfind(prefix, 0) != 0) return false;
    value = line.substr(prefix.size());
    return true;
}

Expectation Read(const fs::path& scenario) {
    Expectation expected;
    std::ifstream file(scenario);
    std::string line;
    std::string value;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "#>") {
            expected.output += "\n";
        } else if (Directive(line, "#> ", value)) {
            expected.output += value + "\n";
        } else if (Directive(line, "# locale: ", value)) {
            expected.locale = value;
        } else if (Directive(line, "# exit: ", value)) {
            expected.exitStatus = std::stoi(value);
        } else if (Directive(line, "# clip: ", value)) {
            expected.clip = value;
        } else if (Directive(line, "# folder: ", value)) {
            expected.folder = value;
        }
    }
    return expected;
}

// Runs the replay in the folder with the locale; returns its exit status.
int Play(const fs::path& replay, const fs::path& scenario, const fs::path& work,
         const std::string& locale, std::string& output, std::string& errors) {
    const fs::path errorFile = work.parent_path() / (work.filename().string() + ".stderr");
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        std::freopen(errorFile.c_str(), "w", stderr);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (chdir(work.c_str()) != 0) _exit(126);
        setenv("LC_ALL", locale.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(replay.c_str(), replay.c_str(), scenario.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = read(pipeFds[0], buffer.data(), buffer.size())) > 0)
        output.append(buffer.data(), count);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream errorStream(errorFile);
    errors.assign(std::istreambuf_iterator<char>(errorStream), {});
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::cerr << "usage: scenario-runner REPLAY SCENARIO WORK CLIPS\n";
        return 2;
    }
    const fs::path replay = fs::absolute(argv[1]);
    const fs::path scenario = fs::absolute(argv[2]);
    const fs::path work = fs::absolute(argv[3]);
    const Expectation expected = Read(scenario);
    fs::remove_all(work);
    fs::create_directories(work);
    if (!expected.clip.empty())
        fs::copy_file(fs::path(argv[4]) / expected.clip, work / "Fuoco.avi");
    if (!expected.folder.empty()) fs::create_directories(work / expected.folder);

    std::string output;
    std::string errors;
    const int status = Play(replay, scenario, work, expected.locale, output, errors);
    if (output == expected.output && status == expected.exitStatus) return 0;
    std::cerr << "scenario " << scenario.string() << "\nexit status " << status << ", expected "
              << expected.exitStatus << "\n--- expected output\n"
              << expected.output << "--- actual output\n"
              << output << "--- standard error\n"
              << errors;
    return 1;
}
