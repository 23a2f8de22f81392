// SPDX-License-Identifier: MIT
// calcolo-screenshot: renders the window as calcolo shows it at start, or
// the About dialog, into a PNG file. Used to make the pictures of the docs.
//
//   calcolo-screenshot OUT.png [main|about]
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>

#include "app/Program.h"
#include "app/QuendraAboutUnit.h"
#include "app/TorvelaMainUnit.h"

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [main|about]\n", argv[0]);
        return 2;
    }
    QApplication qt(argc, argv);
    Program program(qt, "calcolo");
    program.CreateForms();
    program.ShowMainForm();
    QWidget* window = &program.Form1();
    if (argc > 2 && std::strcmp(argv[2], "about") == 0) {
        window = &program.AboutForm();
        window->show();
    }
    QApplication::processEvents();
    if (!window->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
