// SPDX-License-Identifier: MIT
#include "report/CurrentSheetContext.h"

#include <QDateTime>

namespace report {

SheetContext CurrentSheetContext(std::optional<std::string> fileName) {
    return {std::move(fileName),
            QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")).toStdString(),
            "calcolo " CALCOLO_VERSION};
}

}  // namespace report
