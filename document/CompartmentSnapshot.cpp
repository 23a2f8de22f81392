// SPDX-License-Identifier: MIT
#include "document/CompartmentSnapshot.h"

namespace document {

bool IsUntouched(const CompartmentSnapshot& compartment) {
    // Only the texts and choices are compared with a default input, so any figures left over never
    // make a compartment count as touched.
    return compartment.input == compartment::CompartmentInput{};
}

CompartmentSnapshot Computed(compartment::CompartmentInput input,
                             fireload::NumberSeparators separators) {
    // Compute reads `input` before it is moved into the result, so the figures always match the
    // texts they are kept with.
    compartment::CompartmentResult figures = compartment::Compute(input, separators);
    return {std::move(input), std::move(figures)};
}

}  // namespace document
