// SPDX-License-Identifier: MIT
// Runs the scaling tests at a screen setting given on the command line:
//   scaling_tests --dots-per-inch=144    the layouts' own scaling
//   scaling_tests --scale-factor=2       Qt's scaling by a device pixel ratio
// With a pixels-per-inch setting, Qt's own scaling is turned off, so that the
// screen reports the setting itself and the layouts' rule does the scaling.
#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string dotsPerInch = "96";
    std::string scaleFactor;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dots-per-inch=", 16) == 0) dotsPerInch = argv[i] + 16;
        if (std::strncmp(argv[i], "--scale-factor=", 15) == 0) scaleFactor = argv[i] + 15;
    }
    if (scaleFactor.empty()) {
        setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    } else {
        setenv("QT_SCALE_FACTOR", scaleFactor.c_str(), 1);
    }
    setenv("QT_FONT_DPI", dotsPerInch.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
