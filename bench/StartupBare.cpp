// SPDX-License-Identifier: MIT
// The floor: the barest Qt Widgets window, one line edit in it, shown and
// painted once.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "bench/FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    FirstPaint probe(window);
    window.show();
    return qt.exec();
}
