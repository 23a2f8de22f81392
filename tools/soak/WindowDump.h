// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What calcolo-replay prints, read back: for each step of a soak script the
// lines printed while it ran (error boxes, the About dialog's showing) and
// the dump that follows it.
namespace soak {

struct WindowDump {
    std::map<std::string, std::string, std::less<>> texts;  // ComboBox1 ... Edit6, Label11
    std::vector<int> ticked;

    const std::string& Text(std::string_view control) const;
};

struct StepOutput {
    std::vector<std::string> events;  // every line before the dump, as printed
    WindowDump dump;
};

struct ReadOutput {
    std::vector<StepOutput> steps;     // the steps whose dump was printed
    std::optional<std::string> error;  // a line that is no part of the format
};

ReadOutput ReadReplayOutput(std::string_view output);

}  // namespace soak
