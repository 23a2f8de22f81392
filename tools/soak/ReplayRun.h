// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// One run of calcolo-replay on a script, in a folder of its own (so that no
// "Fuoco.avi" is found), under a locale, with the sanitizers' options of the
// environment.
namespace soak {

struct ReplayResult {
    int status = 0;      // the exit status; 128 + N for signal N; -1 when it hung
    std::string output;  // standard output
    std::string errors;  // standard error (the sanitizers' reports among them)
};

ReplayResult RunReplay(const std::filesystem::path& replay, const std::filesystem::path& work,
                       const std::string& script, const std::string& locale,
                       std::chrono::seconds timeout);

}  // namespace soak
