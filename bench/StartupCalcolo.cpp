// SPDX-License-Identifier: MIT
// calcolo's start, exactly as app/main.cpp does it, ended once the main
// window has been painted: what startup_bench times.
#include <QApplication>

#include "app/Program.h"
#include "app/TorvelaMainUnit.h"
#include "bench/FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    Program program(qt, argc > 0 ? argv[0] : "calcolo");
    program.CreateForms();
    FirstPaint probe(program.Form1());
    program.ShowMainForm();
    return qt.exec();
}
