// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "fireload/MaterialCatalogue.h"
#include "fireload/NumberSeparators.h"
#include "fireload/RoomUseCatalogue.h"

// The fire-load figures of the window as it derives them: texts in, the
// text the window shows out, with the window's rule for an empty input. The
// handlers write what these give, in the order the window requires, and the
// check of a reopened file computes each figure with the same function, so
// the two cannot disagree on a rule. Errors are thrown as by the
// calculations they call; the caller decides what an error leaves shown.
namespace fireload {

// Edit1 for a room use: its fire load, or "" for one without.
//   "Alberghi" -> "340,00"      "Officina meccanica, tornitura" -> ""
std::string RoomUseFireLoadText(const RoomUse& use, NumberSeparators separators);

// Edit1 for a material: its load over the area; "" while the quantity or
// the area is empty or still being typed (TypedNumber.h). Throws as
// MaterialFireLoad does.
//   "Abiti", "100", "50" -> "42,00"     "Abiti", "", "50" -> ""     "Abiti", "1.", "50" -> ""
std::string MaterialFireLoadText(const Material& material, std::string_view quantity,
                                 std::string_view area, NumberSeparators separators);

// Edit2: the fire load as shown, in kg of standard wood; "" for "".
//   "510,00" -> "27,60"     "" -> ""
std::string WoodLoadText(std::string_view fireLoad, NumberSeparators separators);

}  // namespace fireload
