// SPDX-License-Identifier: MIT
#include "report/CurrentSheetContext.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace report {

SheetContext CurrentSheetContext(const std::optional<std::string>& calculationPath) {
    std::optional<std::string> fileName;
    std::optional<std::string> savedDay;
    if (calculationPath) {
        // The name comes from the path string alone, so a path whose file is gone still gives one.
        fileName = std::filesystem::path(*calculationPath).filename().string();
        // QFile::decodeName turns the path from the file system's 8-bit encoding into a QString,
        // so a name with accented letters still finds its file.
        const QFileInfo file(QFile::decodeName(calculationPath->c_str()));
        // A path with no file there leaves the saved day empty.
        if (file.exists())
            savedDay = file.lastModified().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    }
    // The braced values fill SheetContext's members in the order it declares them, and
    // CALCOLO_VERSION must be a string literal to join "calcolo ".
    return {std::move(fileName),
            QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")).toStdString(),
            "calcolo " CALCOLO_VERSION, std::move(savedDay)};
}

}  // namespace report
