// SPDX-License-Identifier: MIT
// Plays one scenario file with calcolo-replay and compares what it prints.
//
// A scenario is a replay script whose comment lines also say what to expect:
//   #> LINE       a line the run must print, in order (all of them, exactly)
//   # locale: X   LC_ALL for the run (default it_IT.UTF-8)
//   # exit: N     the exit status the run must end with (default 0)
//   # clip: F     copy the clip F (from CLIPS) into the run's folder as Fuoco.avi
//   # folder: D   create a folder named D in the run's folder
//   # fifo: F     create a named pipe F (no writer ever opens it)
//   # symlink: F T  create a symbolic link F pointing to T (one line a link)
//   # file: F     create the file F from the lines that follow, each written
//   #| LINE         as "#| LINE" ("#|" alone for an empty line), ended by LF
// The run's current folder is an empty folder of its own (WORK).
//
//   scenario-runner REPLAY SCENARIO WORK CLIPS
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/ReplayRun.h"

namespace fs = std::filesystem;

namespace {

struct Expectation {
    std::string script;  // the whole file: its comment lines play no part
    std::string output;
    std::string locale = "it_IT.UTF-8";
    int exitStatus = 0;
    std::string clip;
    std::string folder;
    std::string fifo;
    std::vector<std::string> symlinks;                       // "NAME TARGET"
    std::vector<std::pair<std::string, std::string>> files;  // name, content
};

bool Directive(const std::string& line, const std::string& prefix, std::string& value) {
    if (line.rfind(prefix, 0) != 0) return false;
    value = line.substr(prefix.size());
    return true;
}

Expectation Read(const fs::path& scenario) {
    Expectation expected;
    std::ifstream file(scenario, std::ios::binary);
    expected.script.assign(std::istreambuf_iterator<char>(file), {});
    std::istringstream lines(expected.script);
    std::string line;
    std::string value;
    while (std::getline(lines, line)) {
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
        } else if (Directive(line, "# fifo: ", value)) {
            expected.fifo = value;
        } else if (Directive(line, "# symlink: ", value)) {
            expected.symlinks.push_back(value);
        } else if (Directive(line, "# file: ", value)) {
            expected.files.emplace_back(value, "");
        } else if (line == "#|" && !expected.files.empty()) {
            expected.files.back().second += "\n";
        } else if (Directive(line, "#| ", value) && !expected.files.empty()) {
            expected.files.back().second += value + "\n";
        }
    }
    return expected;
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
    if (!expected.fifo.empty() && ::mkfifo((work / expected.fifo).c_str(), 0600) != 0) {
        std::cerr << "cannot make the named pipe " << expected.fifo << "\n";
        return 1;
    }
    for (const auto& [name, content] : expected.files)
        std::ofstream(work / name, std::ios::binary) << content;
    for (const std::string& link : expected.symlinks)
        if (const auto blank = link.find(' '); blank != std::string::npos)
            fs::create_symlink(link.substr(blank + 1), work / link.substr(0, blank));

    const replay::ReplayResult run =
        replay::RunReplay(replay, work, expected.script, expected.locale, std::chrono::seconds(60));
    if (run.output == expected.output && run.status == expected.exitStatus) return 0;
    std::cerr << "scenario " << scenario.string() << "\nexit status " << run.status << ", expected "
              << expected.exitStatus << "\n--- expected output\n"
              << expected.output << "--- actual output\n"
              << run.output << "--- standard error\n"
              << run.errors;
    return 1;
}
