// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// One run of calcolo-replay on a script, as a process of its own: in the
// given folder (the script is written there as actions.replay, and the folder
// decides whether a "Fuoco.avi" is found), under a locale, on the offscreen
// platform, with the rest of the environment (the sanitizers' options among
// it). The scenario tests and the soak both play their scripts this way.
namespace replay {

struct ReplayResult {
    int status = 0;      // the exit status; 128 + N for signal N; -1 when it hung
    std::string output;  // standard output
    std::string errors;  // standard error (the sanitizers' reports among them)
};

ReplayResult RunReplay(const std::filesystem::path& replay, const std::filesystem::path& work,
                       const std::string& script, const std::string& locale,
                       std::chrono::seconds timeout);

}  // namespace replay
