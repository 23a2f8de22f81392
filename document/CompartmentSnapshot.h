// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "compartment/DesignFireLoad.h"

// The compartment of a calculation, the second window's part of it (the
// design fire load by the method in force), as the window shows it: every
// text and choice, and every figure computed from them. A calculation whose
// compartment is untouched is saved as a file of version 1, byte for byte as
// before the compartment existed.
namespace document {

struct CompartmentSnapshot {
    compartment::CompartmentInput input;  // every row but the table's blank last one
    // The figures as shown: one energy a row of `input.rows` ("" for an
    // ignored or invalid row), then the totals. The message line is not kept:
    // it is the window's wording of what `input` lacks, computed again.
    compartment::CompartmentResult figures;

    friend bool operator==(const CompartmentSnapshot&, const CompartmentSnapshot&) = default;
};

// Every field as at the start: no name, no A, no class, the inventory source,
// no value or reason, no measure, no row. The figures are not looked at.
bool IsUntouched(const CompartmentSnapshot& compartment);

// The compartment with its figures computed from its texts, as the window
// shows it.
CompartmentSnapshot Computed(compartment::CompartmentInput input,
                             fireload::NumberSeparators separators);

}  // namespace document
