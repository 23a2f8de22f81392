// SPDX-License-Identifier: MIT
#include "document/OpenedCalculation.h"

#include "document/SeparatorConversion.h"

namespace document {

OpenedCalculation OpenedUnder(const CalcoloFile& file, fireload::NumberSeparators current) {
    OpenedCalculation opened{ConvertSeparators(file.snapshot, file.separators, current), {}};
    CompartmentSnapshot& compartment = opened.snapshot.compartment;
    if (IsUntouched(compartment)) {
        opened.disagreements = CheckFigures(opened.snapshot, current);
        return opened;
    }
    // Computed once, checked against and then kept.
    // Decision: the compartment's figures are always those computed from its texts
    // (docs/decisions.md)
    CompartmentSnapshot computed = Computed(compartment.input, current);
    opened.disagreements = CheckFigures(opened.snapshot, current, computed);
    compartment = std::move(computed);
    return opened;
}

}  // namespace document
