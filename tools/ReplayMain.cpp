// SPDX-License-Identifier: MIT
// calcolo-replay: plays a script of user actions on the real main window and
// prints what it shows.
//
//   calcolo-replay [SCRIPT]     (standard input when omitted)
//
// Exit status: 0 when every expect held, 1 when one did not, 2 on a script
// error (one line on standard error naming the script's line).
#include <QApplication>
#include <iostream>

#include "app/Program.h"
#include "tools/ReplayPlayer.h"
#include "tools/ReplayScript.h"

namespace {

// Standard output carries the replay's own lines only; Qt's diagnostics of
// the offscreen platform and of synthesised input would mix into it.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << std::endl;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::optional<std::vector<replay::Action>> actions =
        replay::LoadScript(argc > 1 ? argv[1] : nullptr, std::cerr);
    if (!actions) return 2;
    replay::UseOffscreenUnlessSet();
    qInstallMessageHandler(QuietQtMessages);
    QApplication qt(argc, argv);
    Program program(qt, "calcolo");
    replay::Player player(program, std::move(*actions), std::cout, std::cerr);
    return player.Run();
}
