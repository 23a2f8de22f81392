// SPDX-License-Identifier: MIT
// What the flame costs while the window waits for the user: CPU seconds
// over an idle spell of the shown main window, with the worst clips the
// player accepts as "Fuoco.avi" (as large as the window's client area, at
// the fastest frame rate the reader allows, in each kind of frame) against
// no clip at all. The cost of a clip is its CPU time less the window's
// without one, as a share of one core.
//   idle_clip_bench [SECONDS]     (default 10 per case)
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "app/Program.h"
#include "app/TorvelaMainUnit.h"
#include "bench/Bench.h"
#include "tests/avi/AviWriter.h"

namespace {

using avi::test::ClipPlan;

constexpr int kWidth = 501;  // the main window's client area
constexpr int kHeight = 439;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Four frames that differ everywhere, so no frame can be skipped as unchanged.
ClipPlan WorstClip(std::uint16_t bits, std::uint32_t compression) {
    ClipPlan plan;
    plan.width = kWidth;
    plan.height = kHeight;
    plan.bitsPerPixel = bits;
    plan.compression = compression;
    plan.microSecPerFrame = 1;  // the reader raises it to its floor, 10 ms
    if (bits == 8) plan.palette = {0xD4D0C8, 0xFF8000, 0xFFFF00, 0x402000, 0xFF0000};
    for (std::uint32_t frame = 0; frame < 4; ++frame) {
        if (compression == avi::test::kBiRle8) {
            // Runs of two pixels: the most codes a full RLE frame can hold.
            std::vector<std::uint8_t> data;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; x += 2) {
                    data.push_back(static_cast<std::uint8_t>(std::min(2, kWidth - x)));
                    data.push_back(static_cast<std::uint8_t>(1 + (x / 2 + y + frame) % 4));
                }
                data.push_back(0);
                data.push_back(y + 1 == kHeight ? 1 : 0);
            }
            plan.frames.push_back(std::move(data));
        } else {
            std::vector<std::uint32_t> pixels;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    pixels.push_back(bits == 8 ? 1 + (x + y + frame) % 4
                                               : 0x010203u * ((x + y + frame) % 80));
            plan.frames.push_back(avi::test::PackRows(kWidth, kHeight, bits, pixels));
        }
    }
    return plan;
}

// The CPU seconds of `seconds` of idle time of the shown window, started in
// a folder holding `clip` as Fuoco.avi (or nothing).
double IdleCpu(QApplication& qt, const std::optional<ClipPlan>& clip, int seconds) {
    QTemporaryDir folder;
    if (clip) {
        const std::vector<std::uint8_t> bytes = avi::test::WriteClip(*clip);
        std::ofstream(QDir(folder.path()).filePath("Fuoco.avi").toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    double cpu = 0;
    {
        Program program(qt, "calcolo");
        program.CreateForms();
        program.ShowMainForm();
        QCoreApplication::processEvents();
        const double start = CpuSeconds();
        QTimer::singleShot(seconds * 1000, &qt, &QCoreApplication::quit);
        qt.exec();
        cpu = CpuSeconds() - start;
    }
    QDir::setCurrent(before);
    return cpu;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int seconds = argc > 1 ? std::stoi(argv[1]) : 10;
    QApplication qt(argc, argv);
    const double idle = IdleCpu(qt, std::nullopt, seconds);
    std::printf("no clip: %.2f s of CPU in %d s\n", idle, seconds);
    struct Case {
        const char* name;
        ClipPlan plan;
    };
    const Case cases[] = {
        {"RLE8", WorstClip(8, avi::test::kBiRle8)},
        {"8 bits", WorstClip(8, avi::test::kBiRgb)},
        {"24 bits", WorstClip(24, avi::test::kBiRgb)},
        {"32 bits", WorstClip(32, avi::test::kBiRgb)},
    };
    double worst = 0;
    std::string worstName;
    for (const Case& c : cases) {
        const double cpu = IdleCpu(qt, c.plan, seconds);
        std::printf("%dx%d %s at 100 frames a second: %.2f s of CPU in %d s\n", kWidth, kHeight,
                    c.name, cpu, seconds);
        if (cpu - idle >= worst) {
            worst = cpu - idle;
            worstName = c.name;
        }
    }
    const double share = 100 * worst / seconds;
    char median[96];
    std::snprintf(median, sizeof median, "%.1f %% (%s; %.2f s less %.2f s in %d s)", share,
                  worstName.c_str(), worst + idle, idle, seconds);
    bench::AppendSummaryRow(
        {"Idle playing, the worst clip accepted, share of a core", median, "under 5 %", share < 5});
    return 0;
}
