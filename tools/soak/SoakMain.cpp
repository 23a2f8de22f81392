// SPDX-License-Identifier: MIT
// calcolo-soak: random but realistic use of the main window, played through
// calcolo-replay (built with the sanitizers) in chunks, with the window's
// invariants checked after every action.
//
//   calcolo-soak --replay PATH [--actions N] [--seed S] [--chunk N]
//                [--locales it_IT.UTF-8,en_US.UTF-8] [--work DIR] [--start ACTION]
//
// Chunks alternate between the locales; each starts a fresh window and is
// generated from the seed and its number alone, so --start replays the chunk
// that holds an action. A failure prints the seed, the action's number, what
// broke, and a script cut down to the fewest actions that still fail, and
// ends with status 1.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/LocaleSeparators.h"
#include "tools/ReplayRun.h"
#include "tools/soak/Invariants.h"
#include "tools/soak/Minimise.h"
#include "tools/soak/SoakActions.h"
#include "tools/soak/WindowDump.h"

namespace {

using namespace soak;
using replay::ReplayResult;
using replay::RunReplay;
namespace fs = std::filesystem;

// Defaults: 100000 actions in chunks of 1000, Italian then English locale, and 300 s for each
// replay run.
struct Options {
    fs::path replay;
    fs::path work = fs::temp_directory_path() / "calcolo-soak";
    std::uint64_t actions = 100'000;
    std::uint64_t chunk = 1'000;
    std::uint64_t start = 0;
    std::optional<std::uint64_t> seed;
    std::vector<std::string> locales = {"it_IT.UTF-8", "en_US.UTF-8"};
    std::chrono::seconds timeout{300};
};

// The separators calcolo-replay takes from the locale, each a code point of
// any length in UTF-8 (French groups digits with U+202F).
fireload::NumberSeparators SeparatorsOf(const std::string& locale) {
    return SeparatorsOfLocale(locale);
}

// Empty parts are dropped, so "a,,b" gives a and b, and "," gives nothing, which ReadOptions then
// rejects.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    std::stringstream stream(list);
    for (std::string part; std::getline(stream, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Every option takes a value, so a trailing name alone throws. std::stoull and std::stoll throw on
// text that is no number. main turns these exceptions into status 2.
Options ReadOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument("no value for " + name);
        const std::string value = argv[++i];
        if (name == "--replay")
            options.replay = fs::absolute(value);
        else if (name == "--work")
            options.work = fs::absolute(value);
        else if (name == "--actions")
            options.actions = std::stoull(value);
        else if (name == "--chunk")
            options.chunk = std::max<std::uint64_t>(1, std::stoull(value));
        else if (name == "--start")
            options.start = std::stoull(value);
        else if (name == "--seed") {
            // An empty --seed leaves the seed unset, so Soak draws a random one.
            if (!value.empty()) options.seed = std::stoull(value);
        } else if (name == "--locales")
            options.locales = Split(value);
        else if (name == "--timeout")
            options.timeout = std::chrono::seconds(std::stoll(value));
        else
            throw std::invalid_argument("unknown option " + name);
    }
    if (options.replay.empty()) throw std::invalid_argument("--replay is needed");
    if (options.locales.empty()) throw std::invalid_argument("--locales names none");
    return options;
}

// The first step that failed, and how; nothing when the run was clean.
std::optional<Failure> Judge(const std::vector<Step>& steps, const ReplayResult& result,
                             fireload::NumberSeparators separators) {
    // The dumps are checked in order, and the first broken invariant wins. Only then come a hang,
    // a nonzero status, an unreadable output and a short count of dumps. Those failures are placed
    // at `reached`, the index of the first step without a dump.
    const ReadOutput read = ReadReplayOutput(result.output);
    for (std::size_t i = 0; i < read.steps.size() && i < steps.size(); ++i)
        if (auto broken = BrokenInvariant(read.steps[i], steps[i].control, separators))
            return Failure{i, *broken};
    const std::size_t reached = read.steps.size();
    if (result.status == -1) return Failure{reached, "calcolo-replay hung"};
    if (result.status != 0) {
        std::string message = "calcolo-replay ended with status " + std::to_string(result.status);
        // Every step printed its dump before the status went wrong, so the failure happened after
        // the last action.
        if (reached >= steps.size()) message += " after the last action (at exit: a leak?)";
        return Failure{reached, message};
    }
    if (read.error) return Failure{reached, *read.error};
    if (reached != steps.size())
        return Failure{reached, "printed " + std::to_string(reached) + " dumps for " +
                                    std::to_string(steps.size()) + " actions"};
    return std::nullopt;
}

// Only the first 40 lines of standard error are kept, each indented with "  | ".
std::string Excerpt(const std::string& errors) {
    std::istringstream stream(errors);
    std::string excerpt;
    int count = 0;
    for (std::string line; std::getline(stream, line) && count < 40; ++count)
        excerpt += "  | " + line + "\n";
    return excerpt;
}

// The sanitizers' options of this run, as a command line would set them.
std::string SanitizerOptions() {
    // Only variables that are set and non-empty are included. Each is followed by a space, so the
    // string can go in front of the command it prefixes.
    std::string options;
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const char* value = std::getenv(name);
        if (value && *value) options += std::string(name) + "=" + value + " ";
    }
    return options;
}

void ReportFailure(const Options& options, std::uint64_t seed, std::uint64_t chunk,
                   const std::string& locale, std::vector<Step> steps, const Failure& failure,
                   const ReplayResult& result) {
    // The action number is 1-based and counted over the whole soak. For example, chunk 3 with
    // chunks of 1000 and a failure at step 41 gives action 3042.
    const std::uint64_t action = chunk * options.chunk + failure.step + 1;
    std::cout << "soak: FAILED at action " << action << " (seed " << seed << ", locale " << locale
              << "): " << failure.message << "\n";
    if (failure.step < steps.size()) {
        std::cout << "soak: the action:\n";
        for (const std::string& line : steps[failure.step].lines) std::cout << "  " << line << "\n";
    }
    if (!result.errors.empty())
        std::cout << "soak: calcolo-replay's standard error:\n" << Excerpt(result.errors);
    std::cout << "soak: cutting the script down ..." << std::endl;

    const fireload::NumberSeparators separators = SeparatorsOf(locale);
    const fs::path work = options.work / "minimise";
    // Steps after the failing one are dropped before cutting. A failure at exit has step == size,
    // so it keeps every step.
    steps.resize(std::min(steps.size(), failure.step + 1));
    // Each candidate is replayed in its own "minimise" folder under the same locale and judged the
    // same way. It counts as failing whenever Judge finds any failure, not only the original one,
    // within Minimise's default budget of 200 runs.
    const Minimised minimal = Minimise(std::move(steps), [&](const std::vector<Step>& candidate) {
        const ReplayResult run =
            RunReplay(options.replay, work, ScriptOf(candidate), locale, options.timeout);
        return Judge(candidate, run, separators);
    });
    const fs::path file = options.work / "failure.replay";
    std::ofstream(file) << ScriptOf(minimal.steps);
    std::cout << "soak: a script of " << minimal.steps.size() << " actions that fails ("
              << minimal.failure.message << "), saved as " << file.string() << ":\n"
              << ScriptOf(minimal.steps) << "soak: replay it with: " << SanitizerOptions()
              << "LC_ALL=" << locale << " QT_QPA_PLATFORM=offscreen " << options.replay.string()
              << " " << file.string() << "\n"
              << "soak: or the whole chunk with: --seed " << seed << " --start "
              << chunk * options.chunk << " --actions " << options.chunk << "\n";
}

int Soak(const Options& options) {
    // Without --seed, a random seed is drawn. It is printed at the start and in any failure
    // report, so the run can be repeated.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
    std::cout << "soak: seed " << seed << ", " << options.actions << " actions in chunks of "
              << options.chunk << ", locales";
    for (const std::string& locale : options.locales) std::cout << " " << locale;
    std::cout << std::endl;

    const auto begin = std::chrono::steady_clock::now();
    auto elapsed = [&begin] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                                begin)
            .count();
    };
    std::uint64_t done = 0;
    // The first chunk is start / chunk size, so --start 3042 with chunks of 1000 begins at chunk
    // 3, action 3001. `done` counts actions from there.
    for (std::uint64_t chunk = options.start / options.chunk; done < options.actions; ++chunk) {
        // The locale depends only on the chunk number, so a chunk replayed alone with --start gets
        // the same locale and separators.
        const std::string& locale = options.locales[chunk % options.locales.size()];
        const fireload::NumberSeparators separators = SeparatorsOf(locale);
        ActionGenerator generator(seed, chunk, separators);
        std::vector<Step> steps;
        // The last chunk is shorter when the actions left are fewer than a chunk.
        const std::uint64_t count = std::min(options.chunk, options.actions - done);
        for (std::uint64_t i = 0; i < count; ++i) steps.push_back(generator.Next());

        // Each chunk is a separate replay run, so it starts from a fresh window. All chunks reuse
        // the same "chunk" folder.
        const ReplayResult result = RunReplay(options.replay, options.work / "chunk",
                                              ScriptOf(steps), locale, options.timeout);
        if (const auto failure = Judge(steps, result, separators)) {
            ReportFailure(options, seed, chunk, locale, std::move(steps), *failure, result);
            return 1;
        }
        done += count;
        // Progress is printed every ten chunks' worth of actions, and once at the end.
        if (done % (10 * options.chunk) == 0 || done == options.actions)
            std::cout << "soak: " << done << " actions clean (" << elapsed() << " s)" << std::endl;
    }
    std::cout << "soak: " << done << " actions clean in " << elapsed() << " s (seed " << seed << ")"
              << std::endl;
    return 0;
}

}  // namespace

// Bad options and other exceptions end with status 2. A failure found by the soak ends with 1.
int main(int argc, char* argv[]) {
    try {
        return Soak(ReadOptions(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "calcolo-soak: " << error.what() << std::endl;
        return 2;
    }
}
