// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "fireload/NumberSeparators.h"

// The soak's own reading of what a person typed as a quantity or an area,
// written apart from the program's (as regular expressions of the rule), so
// that a fault in one is not mirrored in the other.
namespace soak {

enum class TypedKind { Number, StillTyping, NotANumber };

// "1.234,5" -> Number; "12.50", ",", "" -> StillTyping; "12a", "-7" -> NotANumber
// (Italian separators; any code points work).
TypedKind KindOfTyped(std::string_view text, fireload::NumberSeparators separators);

}  // namespace soak
