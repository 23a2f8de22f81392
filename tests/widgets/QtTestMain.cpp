// SPDX-License-Identifier: MIT
// The main of the tests of Qt code: one QApplication for the whole run, with
// the style the program uses, so that sizes and key handling are the ones
// the window has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    // No display is needed, as for calcolo-replay.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication qt(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    return RUN_ALL_TESTS();
}
