// SPDX-License-Identifier: MIT
#include "document/OpenedCalculation.h"

#include "document/SeparatorConversion.h"

namespace document {

OpenedCalculation OpenedUnder(const CalcoloFile& file, fireload::NumberSeparators current) {
    OpenedCalculation opened{ConvertSeparators(file.snapshot, file.separators, current), {}};
    opened.disagreements = CheckFigures(opened.snapshot, current);
    // Decision: the compartment's figures are always those computed from its texts
    // (docs/decisions.md)
    CompartmentSnapshot& compartment = opened.snapshot.compartment;
    if (!IsUntouched(compartment)) compartment = Computed(std::move(compartment.input), current);
    return opened;
}

}  // namespace document
