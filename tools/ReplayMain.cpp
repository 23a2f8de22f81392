// SPDX-License-Identifier: MIT
// calcolo-replay: plays a script of user actions on the real main window and
// prints what it shows.
//
//   calcolo-replay [SCRIPT]     (standard input when omitted)
//
// Exit status: 0 when every expect held, 1 when one did not, 2 on a script
// error (one line on standard error naming the script's line).
#include <QApplication>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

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

bool ReadScript(int argc, char* argv[], std::string& script) {
    if (argc > 1) {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) return false;
        script.assign(std::istreambuf_iterator<char>(file), {});
        return true;
    }
    script.assign(std::istreambuf_iterator<char>(std::cin), {});
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string script;
    if (!ReadScript(argc, argv, script)) {
        std::cerr << "calcolo-replay: cannot read " << argv[1] << std::endl;
        return 2;
    }
    replay::ParseResult parsed = replay::ParseScript(script);
    if (const auto* error = std::get_if<replay::ScriptError>(&parsed)) {
        std::cerr << "line " << error->line << ": " << error->message << std::endl;
        return 2;
    }

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    QApplication qt(argc, argv);
    // The run ends when the script does, not when the window closes.
    qt.setQuitOnLastWindowClosed(false);
    Program program(qt, "calcolo");
    // Errors during start-up (FormCreate) are printed like the others.
    program.Application().SetErrorPresenter(
        [](const std::string& text) { std::cout << "error " << replay::Quoted(text) << '\n'; });
    program.CreateForms();
    program.ShowMainForm();
    replay::Player player(program, std::get<std::vector<replay::Action>>(std::move(parsed)),
                          std::cout, std::cerr);
    return player.Run();
}
