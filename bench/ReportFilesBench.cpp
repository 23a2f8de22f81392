// SPDX-License-Identifier: MIT
// calcolo-report on many files, as one process, timed from outside: the
// files are written into a fresh folder (saved calculations of three kinds,
// taken in turn), then `calcolo-report -o OUT FILE...` runs RUNS times on
// all of them. Reports the median time of a run and the time per file.
//
//   report_files_bench --report PATH [--files N] [--runs R]
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Bench.h"

namespace {

namespace fs = std::filesystem;

// A room use, a material with a thousands separator, and a file whose
// figures disagree (its sheet lists them).
constexpr std::array<const char*, 3> kCalculations = {
    "calcolo 1\nseparators \",\" \".\"\nComboBox1 \"Alberghi\"\nComboBox3 \"\"\nEdit7 \"\"\n"
    "Edit8 \"\"\nLabel11 \"Quantità:\"\nEdit1 \"340,00\"\nEdit2 \"18,40\"\nEdit3 \"-12,00\"\n"
    "Edit4 \"0,57\"\nEdit5 \"10,49\"\nComboBox2 \"Resistenza meccanica, Tenuta a gas e fiamme, "
    "Isolamento termico\"\nEdit6 \"REI 15\"\nticked \"27\"\n",
    "calcolo 1\nseparators \",\" \".\"\nComboBox1 \"\"\nComboBox3 \"Abiti\"\nEdit7 \"5.000\"\n"
    "Edit8 \"50\"\nLabel11 \"Quantità, Kg:\"\nEdit1 \"2.100,00\"\nEdit2 \"113,64\"\n"
    "Edit3 \"-17,00\"\nEdit4 \"0,54\"\nEdit5 \"61,37\"\nComboBox2 \"Resistenza meccanica\"\n"
    "Edit6 \"R 90\"\nticked \"1,3,23,27\"\n",
    "calcolo 1\nseparators \",\" \".\"\nComboBox1 \"Alberghi\"\nComboBox3 \"\"\nEdit7 \"\"\n"
    "Edit8 \"\"\nLabel11 \"Quantità:\"\nEdit1 \"340,00\"\nEdit2 \"18,40\"\nEdit3 \"-12,00\"\n"
    "Edit4 \"0,57\"\nEdit5 \"10,50\"\nComboBox2 \"Resistenza meccanica\"\nEdit6 \"R 15\"\n"
    "ticked \"27\"\n",
};

double Seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One run of the program on every file; its time in seconds.
double Run(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const double begin = Seconds();
    const pid_t child = fork();
    if (child == 0) {
        setenv("LC_ALL", "it_IT.UTF-8", 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = Seconds() - begin;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed on the files");
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string report;
    int files = 1000;
    int runs = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--report")
            report = argv[i + 1];
        else if (name == "--files")
            files = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    if (report.empty()) {
        std::fprintf(stderr, "usage: report_files_bench --report PATH [--files N] [--runs R]\n");
        return 2;
    }
    char folderName[] = "/tmp/report_files_bench.XXXXXX";
    if (!mkdtemp(folderName)) {
        std::perror("report_files_bench");
        return 1;
    }
    const fs::path folder = folderName;
    int status = 0;
    try {
        fs::create_directory(folder / "pdf");
        std::vector<std::string> arguments{"-o", (folder / "pdf").string()};
        for (int i = 0; i < files; ++i) {
            const fs::path file = folder / ("calcolo-" + std::to_string(i) + ".calcolo");
            std::ofstream(file, std::ios::binary) << kCalculations[i % kCalculations.size()];
            arguments.push_back(file.string());
        }
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            times.push_back(Run(report, arguments));
            std::printf("run %d: %d files in %.2f s\n", i + 1, files, times.back());
        }
        const double median = Median(times);
        char measured[80];
        std::snprintf(measured, sizeof measured, "%.1f s (%.1f ms a file)", median,
                      median * 1e3 / files);
        std::printf("calcolo-report on %d files: median %s over %d runs\n", files, measured, runs);
        bench::AppendSummaryRow(
            {"calcolo-report on " + std::to_string(files) + " files, one process", measured,
             "under 30 s", median < 30});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "report_files_bench: %s\n", error.what());
        status = 1;
    }
    fs::remove_all(folder);
    return status;
}
