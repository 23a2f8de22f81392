// SPDX-License-Identifier: MIT
#include <QApplication>

#include "app/Program.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    Program program(qt, argc > 0 ? argv[0] : "calcolo");
    program.CreateForms();
    program.InstallCommands();
    program.ShowMainForm();
    // QApplication took its own options out of argv.
    program.OpenArguments(argc, argv);
    return qt.exec();
}
