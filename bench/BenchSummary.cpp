// SPDX-License-Identifier: MIT
// Prints the rows the benchmarks wrote as one Markdown table, under a line
// naming the machine: CPU model, cores, Debian release, compiler, Qt.
//   bench_summary SUMMARY_FILE
#include <QtGlobal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Uses the first line starting "model name" and returns what follows its colon, with leading
// spaces skipped. A missing file or line gives "unknown CPU".
std::string CpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.rfind("model name", 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
    }
    return "unknown CPU";
}

// Reads only the first line of the file; an absent or empty file gives "unknown".
std::string Debian() {
    std::ifstream version("/etc/debian_version");
    std::string release;
    std::getline(version, release);
    return release.empty() ? "unknown" : release;
}

// Splits on tabs: "what\t5 µs\tunder 30 µs\tmet" gives four fields. A trailing tab adds no empty
// field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
    return fields;
}

}  // namespace

// Exits with 2 for bad usage and 1 for an unreadable file. Otherwise it exits with 0, even when a
// target is missed, which only the last printed line reports.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: bench_summary SUMMARY_FILE\n";
        return 2;
    }
    std::ifstream rows(argv[1]);
    if (!rows) {
        std::cerr << "bench_summary: no summary at " << argv[1] << '\n';
        return 1;
    }
    std::cout << "Machine: " << CpuModel() << ", " << std::thread::hardware_concurrency()
              << " cores, Debian " << Debian() << ", " << CALCOLO_COMPILER << ", Qt " << qVersion()
              << "\n\n"
              << "| Measure | Median | Target | |\n|---|---|---|---|\n";
    bool allMet = true;
    for (std::string line; std::getline(rows, line);) {
        const std::vector<std::string> fields = Fields(line);
        // A line without exactly four fields is skipped, neither printed nor counted.
        if (fields.size() != 4) continue;
        std::cout << "| " << fields[0] << " | " << fields[1] << " | " << fields[2] << " | "
                  << fields[3] << " |\n";
        // Only "MISSED" counts as a miss, so "met" and informational "-" rows leave allMet true.
        allMet = allMet && fields[3] != "MISSED";
    }
    std::cout << (allMet ? "\nEvery target met.\n" : "\nA target was missed.\n");
    return 0;
}
