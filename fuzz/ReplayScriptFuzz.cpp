// SPDX-License-Identifier: MIT
// The replay script parser on any bytes. It returns actions or one script
// error, never crashes. An error names a line of the script and says
// something; actions come in script order, each on a line of the script.
// Every action, written back as a script line (ScriptLine), parses again
// to the same action: what the parser accepted, it reads the same way
// twice.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "tools/ReplayScript.h"

namespace {

using fuzzcheck::Require;
using replay::Action;

std::size_t LineCount(std::string_view script) {
    std::size_t lines = 1;
    for (const char c : script) lines += c == '\n';
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    const replay::ParseResult parsed = replay::ParseScript(script);
    const auto lines = static_cast<int>(LineCount(script));
    if (const auto* error = std::get_if<replay::ScriptError>(&parsed)) {
        Require(error->line >= 1 && error->line <= lines, "an error names a line of the script");
        Require(!error->message.empty(), "an error says what is wrong");
        return 0;
    }
    const auto& actions = std::get<std::vector<Action>>(parsed);
    std::string rewritten;
    int previous = 0;
    for (const Action& action : actions) {
        Require(action.line > previous && action.line <= lines, "actions in script order");
        previous = action.line;
        rewritten += replay::ScriptLine(action.act) + "\n";
    }
    const replay::ParseResult again = replay::ParseScript(rewritten);
    const auto* reread = std::get_if<std::vector<Action>>(&again);
    Require(reread != nullptr, "a written action parses again");
    Require(reread->size() == actions.size(), "as many actions again");
    for (std::size_t i = 0; i < actions.size(); ++i)
        Require((*reread)[i].act == actions[i].act, "the same action again");
    return 0;
}
