// SPDX-License-Identifier: MIT
// Start-up, calcolo against the floor: each started as its own process, the
// two alternating, N runs each. A run's time is from just before the fork to
// the moment the child reports its window painted (both on the monotonic
// clock); its memory is the child's peak resident set (ru_maxrss) at that
// moment. Reports the medians, the median of the paired ratios and the
// difference of the median memories.
//
//   startup_bench --calcolo PATH --bare PATH [--runs N]
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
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

std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string calcolo;
    std::string bare;
    int runs = 21;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--calcolo")
            calcolo = argv[i + 1];
        else if (name == "--bare")
            bare = argv[i + 1];
        else if (name == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    if (calcolo.empty() || bare.empty()) {
        std::fprintf(stderr, "usage: startup_bench --calcolo PATH --bare PATH [--runs N]\n");
        return 2;
    }
    try {
        // The first start of each fills the system's caches (fonts, the
        // program's pages); it is not counted.
        Run(bare);
        Run(calcolo);
        std::vector<double> calcoloTimes, bareTimes, ratios, calcoloMemory, bareMemory;
        for (int i = 0; i < runs; ++i) {
            const bool bareFirst = i % 2 == 0;
            const Start first = Run(bareFirst ? bare : calcolo);
            const Start second = Run(bareFirst ? calcolo : bare);
            const Start& c = bareFirst ? second : first;
            const Start& b = bareFirst ? first : second;
            calcoloTimes.push_back(c.milliseconds);
            bareTimes.push_back(b.milliseconds);
            ratios.push_back(c.milliseconds / b.milliseconds);
            calcoloMemory.push_back(c.mebibytes);
            bareMemory.push_back(b.mebibytes);
            std::printf("run %2d: calcolo %7.2f ms %6.2f MiB   bare window %7.2f ms %6.2f MiB\n",
                        i + 1, c.milliseconds, c.mebibytes, b.milliseconds, b.mebibytes);
        }
        const double ratio = Median(ratios);
        const double memory = Median(calcoloMemory) - Median(bareMemory);
        std::printf(
            "start-up: calcolo %.2f ms, bare window %.2f ms (medians of %d), median ratio %.3f\n",
            Median(calcoloTimes), Median(bareTimes), runs, ratio);
        std::printf("peak memory: calcolo %.2f MiB, bare window %.2f MiB, difference %.2f MiB\n",
                    Median(calcoloMemory), Median(bareMemory), memory);
        bench::AppendSummaryRow(
            {"Start-up to first paint, calcolo / bare Qt window",
             Format("%.2f (%.1f ms / %.1f ms)", ratio, Median(calcoloTimes), Median(bareTimes)),
             "at most 1.2", ratio <= 1.2});
        bench::AppendSummaryRow({"Peak memory at first paint, calcolo - bare Qt window",
                                 Format("%.1f MiB (%.1f / %.1f MiB)", memory, Median(calcoloMemory),
                                        Median(bareMemory)),
                                 "at most 6 MiB", memory <= 6});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
