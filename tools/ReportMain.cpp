// SPDX-License-Identifier: MIT
// calcolo-report: the calculation sheet of .calcolo files as PDF, or the
// check of their figures, from the command line and without a display.
//
//   calcolo-report FILE.calcolo... [-o FILE.pdf | -o FOLDER]
//   calcolo-report --check FILE.calcolo...
//   calcolo-report --riepilogo -o FILE.pdf FILE.calcolo...
//
// Exit status: 0 when all is done, 1 when a file was refused, a PDF not
// written or (--check) a file's figures disagree, 2 on wrong arguments.
#include <QGuiApplication>
#include <QLoggingCategory>
#include <iostream>

#include "app/LocaleSeparators.h"
#include "tools/ReportCommand.h"

int main(int argc, char* argv[]) {
    const auto parsed = reporttool::ParseCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* usage = std::get_if<reporttool::UsageError>(&parsed)) {
        std::cerr << reporttool::UsageMessage(*usage);
        return reporttool::kBadArguments;
    }
    const auto& command = std::get<reporttool::Command>(parsed);
    const fireload::NumberSeparators current = SeparatorsOfLocale(NumericLocaleName());
    switch (command.kind) {
        case reporttool::Command::Kind::Help:
            std::cout << reporttool::kHelp;
            return reporttool::kAllDone;
        case reporttool::Command::Kind::Check:
            return reporttool::CheckFiles(command.files, current, std::cout);
        case reporttool::Command::Kind::Export:
        case reporttool::Command::Kind::Summary:
            break;
    }
    // Fonts need a GUI application; no window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the files' messages only: Qt's notes about the
    // platform and the runtime folder would mix into them.
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QGuiApplication qt(argc, argv);
    if (command.kind == reporttool::Command::Kind::Summary)
        return reporttool::ExportSummary(command, current, std::cerr);
    return reporttool::ExportFiles(command, current, std::cerr);
}
