// SPDX-License-Identifier: MIT
#include <QApplication>

#include "app/Program.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    Program program(qt, argc > 0 ? argv[0] : "calcolo");
    program.CreateForms();
    program.InstallCommands();
    program.ShowMainForm();
    program.OpenArguments(QCoreApplication::arguments());
    return qt.exec();
}
