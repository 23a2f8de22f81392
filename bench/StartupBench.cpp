// SPDX-License-Identifier: MIT
// Start-up, calcolo against two yardsticks: the same window as a plain Qt
// program (stock widgets, built in code), and the floor, a bare window with
// one line edit. Each is started as its own process, the three taking turns
// (each round begins with the next one, so none always runs first), N runs
// each. A run's time is from just before the fork to the moment the child
// reports its window painted (both on the monotonic clock); its memory is the
// child's peak resident set (ru_maxrss) at that moment. Reports the medians,
// the medians of the ratios within a round, and the differences of the
// median memories.
//
//   startup_bench --calcolo PATH --plain-qt PATH --bare PATH [--runs N]
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Bench.h"

namespace {

struct Start {
    double milliseconds;
    double mebibytes;
};

struct Contender {
    const char* name;
    std::string path;
    std::vector<Start> starts;
};

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

Start Run(const std::string& program) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("no pipe");
    const long long begin = Now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        // Qt's notes about the offscreen platform would fill the summary.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t count; (count = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, count);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long painted = 0;
    long maxrss = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "painted %lld %ld", &painted, &maxrss) != 2)
        throw std::runtime_error(program + " did not report its first paint");
    return {static_cast<double>(painted - begin) / 1e6, static_cast<double>(maxrss) / 1024};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MedianTime(const Contender& contender) {
    std::vector<double> times;
    for (const Start& start : contender.starts) times.push_back(start.milliseconds);
    return Median(times);
}

double MedianMemory(const Contender& contender) {
    std::vector<double> memory;
    for (const Start& start : contender.starts) memory.push_back(start.mebibytes);
    return Median(memory);
}

// The median over the rounds of one's time divided by the other's.
double MedianRatio(const Contender& one, const Contender& other) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < one.starts.size(); ++i)
        ratios.push_back(one.starts[i].milliseconds / other.starts[i].milliseconds);
    return Median(ratios);
}

std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

std::string TimesText(double ratio, const Contender& one, const Contender& other) {
    return Format("%.2f (%.1f ms / %.1f ms)", ratio, MedianTime(one), MedianTime(other));
}

}  // namespace

int main(int argc, char* argv[]) {
    std::array<Contender, 3> contenders{
        {{"calcolo", {}, {}}, {"plain Qt program", {}, {}}, {"bare window", {}, {}}}};
    Contender& calcolo = contenders[0];
    Contender& plainQt = contenders[1];
    Contender& bare = contenders[2];
    int runs = 21;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--calcolo")
            calcolo.path = argv[i + 1];
        else if (name == "--plain-qt")
            plainQt.path = argv[i + 1];
        else if (name == "--bare")
            bare.path = argv[i + 1];
        else if (name == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    if (calcolo.path.empty() || plainQt.path.empty() || bare.path.empty()) {
        std::fprintf(
            stderr, "usage: startup_bench --calcolo PATH --plain-qt PATH --bare PATH [--runs N]\n");
        return 2;
    }
    try {
        // The first start of each fills the system's caches (fonts, the
        // program's pages); it is not counted.
        for (const Contender& contender : contenders) Run(contender.path);
        for (int round = 0; round < runs; ++round) {
            for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
                Contender& next = contenders[(round + turn) % contenders.size()];
                next.starts.push_back(Run(next.path));
            }
            std::printf("run %2d:", round + 1);
            for (const Contender& contender : contenders)
                std::printf("   %s %7.2f ms %6.2f MiB", contender.name,
                            contender.starts.back().milliseconds,
                            contender.starts.back().mebibytes);
            std::printf("\n");
        }
        std::printf("start-up (medians of %d):", runs);
        for (const Contender& contender : contenders)
            std::printf("   %s %.2f ms, %.2f MiB", contender.name, MedianTime(contender),
                        MedianMemory(contender));
        std::printf("\n");

        const double overPlainQt = MedianRatio(calcolo, plainQt);
        const double plainQtOverBare = MedianRatio(plainQt, bare);
        const double overBare = MedianRatio(calcolo, bare);
        const double memoryOverPlainQt = MedianMemory(calcolo) - MedianMemory(plainQt);
        const double memoryOverBare = MedianMemory(calcolo) - MedianMemory(bare);
        std::printf(
            "median ratios: calcolo / plain Qt %.3f, plain Qt / bare %.3f, "
            "calcolo / bare %.3f\n",
            overPlainQt, plainQtOverBare, overBare);
        bench::AppendSummaryRow({"Start-up to first paint, calcolo / plain Qt program",
                                 TimesText(overPlainQt, calcolo, plainQt), "at most 1.0",
                                 overPlainQt <= 1.0});
        bench::AppendSummaryRow({"Start-up to first paint, plain Qt program / bare Qt window",
                                 TimesText(plainQtOverBare, plainQt, bare), "for information", true,
                                 true});
        bench::AppendSummaryRow({"Start-up to first paint, calcolo / bare Qt window",
                                 TimesText(overBare, calcolo, bare), "for information", true,
                                 true});
        bench::AppendSummaryRow({"Peak memory at first paint, calcolo - plain Qt program",
                                 Format("%.1f MiB (%.1f / %.1f MiB)", memoryOverPlainQt,
                                        MedianMemory(calcolo), MedianMemory(plainQt)),
                                 "at most 1 MiB", memoryOverPlainQt <= 1});
        bench::AppendSummaryRow({"Peak memory at first paint, calcolo - bare Qt window",
                                 Format("%.1f MiB (%.1f / %.1f MiB)", memoryOverBare,
                                        MedianMemory(calcolo), MedianMemory(bare)),
                                 "at most 6 MiB", memoryOverBare <= 6});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
