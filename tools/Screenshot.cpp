// SPDX-License-Identifier: MIT
// calcolo-screenshot: renders the main window, the About dialog or the
// window of the design fire load into a PNG file, after playing a replay
// script on it when one is given. Used to make the pictures of the
// documentation from the real program.
//
//   calcolo-screenshot OUT.png [SCRIPT]
//
// A script that ends with the About dialog open gives a picture of the
// dialog; one that ends with the design fire load's window open, of that
// window.
#include <QApplication>
#include <QPixmap>
#include <iostream>
#include <sstream>

#include "app/CalculationCompartment.h"
#include "app/CompartmentUnit.h"
#include "app/Program.h"
#include "app/QuendraAboutUnit.h"
#include "app/TorvelaMainUnit.h"
#include "tools/ReplayPlayer.h"
#include "tools/ReplayScript.h"

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: calcolo-screenshot OUT.png [SCRIPT]\n";
        return 2;
    }
    std::optional<std::vector<replay::Action>> actions{std::in_place};
    if (argc == 3) actions = replay::LoadScript(argv[2], std::cerr);
    if (!actions) return 2;
    replay::UseOffscreenUnlessSet();
    QApplication qt(argc, argv);
    Program program(qt, "calcolo");
    std::ostringstream ignored;
    replay::Player player(program, std::move(*actions), ignored, std::cerr);
    bool saved = false;
    const int status = player.Run([&] {
        QWidget* window = &program.Form1();
        if (TCompartmentForm* compartment = program.Compartment().FormIfMade();
            compartment && compartment->isVisible())
            window = compartment;
        if (program.AboutForm().isVisible()) window = &program.AboutForm();
        QApplication::processEvents();
        saved = window->grab().save(QString::fromLocal8Bit(argv[1]));
    });
    if (status == 2) return 2;
    if (!saved) {
        std::cerr << "calcolo-screenshot: cannot write " << argv[1] << std::endl;
        return 1;
    }
    return 0;
}
