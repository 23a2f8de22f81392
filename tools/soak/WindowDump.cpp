// SPDX-License-Identifier: MIT
#include "tools/soak/WindowDump.h"

#include "tools/ReplayScript.h"

#include <array>
#include <charconv>

namespace soak {

namespace {

// The dump's lines, in order, after which come ticked, Animate1 and Image1.
constexpr std::array<const char*, 12> kDumpedTexts = {
    "ComboBox1", "ComboBox3", "Edit7", "Edit8", "Label11",   "Edit1",
    "Edit2",     "Edit3",     "Edit4", "Edit5", "ComboBox2", "Edit6"};

// Splits at each '\n'. A final newline adds no empty last line, because the loop stops once
// nothing is left, but a blank line in the middle does give an empty view: "a\n\nb\n" gives "a",
// "" and "b".
std::vector<std::string_view> Lines(std::string_view output) {
    std::vector<std::string_view> lines;
    while (!output.empty()) {
        const auto end = output.find('\n');
        lines.push_back(output.substr(0, end));
        output = end == std::string_view::npos ? std::string_view() : output.substr(end + 1);
    }
    return lines;
}

// Reads a comma-separated list of whole numbers. An empty list gives an empty vector. Any part
// that is not wholly a number makes the whole list unreadable: in "1,,2" the empty middle part
// fails, and so does "3x". A trailing comma ends the loop, so "1," reads as 1.
std::optional<std::vector<int>> Ticked(std::string_view list) {
    std::vector<int> ticked;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view number = list.substr(0, comma);
        int factor = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), factor);
        if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
        ticked.push_back(factor);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return ticked;
}

}  // namespace

// An unknown control gets a reference to a static empty string, so the caller never holds a
// reference to a temporary.
const std::string& WindowDump::Text(std::string_view control) const {
    static const std::string kNone;
    const auto found = texts.find(control);
    return found == texts.end() ? kNone : found->second;
}

// Every line before a line starting "ComboBox1 " is an event of the current step. That line opens
// a dump of fifteen lines, which closes the step. On the first line that breaks the format, the
// steps read so far are returned along with the error.
ReadOutput ReadReplayOutput(std::string_view output) {
    ReadOutput read;
    const std::vector<std::string_view> lines = Lines(output);
    StepOutput step;
    for (std::size_t i = 0; i < lines.size();) {
        if (!lines[i].starts_with("ComboBox1 ")) {
            step.events.emplace_back(lines[i++]);
            continue;
        }
        // A dump: twelve texts, the ticks, the animation and the picture.
        if (i + kDumpedTexts.size() + 3 > lines.size()) {
            read.error = "a dump cut short";
            return read;
        }
        // The twelve lines must come in the order of kDumpedTexts. Each is the name, a blank, then
        // a value that replay::Unquoted must accept.
        for (const char* name : kDumpedTexts) {
            const std::string_view line = lines[i++];
            const std::string prefix = std::string(name) + " ";
            const auto text = line.starts_with(prefix)
                                  ? replay::Unquoted(line.substr(prefix.size()))
                                  : std::nullopt;
            if (!text) {
                read.error = "unexpected dump line: " + std::string(line);
                return read;
            }
            step.dump.texts[name] = *text;
        }
        const std::string_view tickLine = lines[i++];
        // 7 is the length of "ticked ".
        const auto list =
            tickLine.starts_with("ticked ") ? replay::Unquoted(tickLine.substr(7)) : std::nullopt;
        const auto ticked = list ? Ticked(*list) : std::nullopt;
        if (!ticked) {
            read.error = "unexpected dump line: " + std::string(tickLine);
            return read;
        }
        step.dump.ticked = *ticked;
        // Only the prefixes of these two lines are checked; their content is not kept.
        if (!lines[i].starts_with("Animate1 ") || !lines[i + 1].starts_with("Image1 ")) {
            read.error = "unexpected dump line: " + std::string(lines[i]);
            return read;
        }
        i += 2;
        read.steps.push_back(std::move(step));
        // Resets the moved-from step, so the next step starts with no events and an empty dump.
        step = StepOutput();
    }
    // Events after the last dump mean the output ended without a dump; the steps already read stay
    // in read.steps.
    if (!step.events.empty()) read.error = "lines after the last dump: " + step.events.front();
    return read;
}

}  // namespace soak
