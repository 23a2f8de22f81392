// SPDX-License-Identifier: MIT
#include "report/CurrentSheetContext.h"

#include <QDateTime>
#include <filesystem>

namespace report {

SheetContext CurrentSheetContext(const std::optional<std::string>& calculationPath) {
    std::optional<std::string> fileName;
    if (calculationPath) fileName = std::filesystem::path(*calculationPath).filename().string();
    return {std::move(fileName),
            QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")).toStdString(),
            "calcolo " CALCOLO_VERSION};
}

}  // namespace report
