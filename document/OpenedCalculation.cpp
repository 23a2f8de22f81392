// SPDX-License-Identifier: MIT
#include "document/OpenedCalculation.h"

#include "document/SeparatorConversion.h"

namespace document {

OpenedCalculation OpenedUnder(const CalcoloFile& file, fireload::NumberSeparators current) {
    OpenedCalculation opened{ConvertSeparators(file.snapshot, file.separators, current), {}};
    opened.disagreements = CheckFigures(opened.snapshot, current);
    return opened;
}

}  // namespace document
