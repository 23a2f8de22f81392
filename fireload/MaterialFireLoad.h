// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "fireload/MaterialCatalogue.h"
#include "fireload/NumberSeparators.h"

namespace fireload {

// The fire load in MJ per mq of a quantity of a material over a floor area,
// both as typed: quantity := TextToNumber(quantityText) first, then the
// product with the heat value, then area := TextToNumber(areaText) and the
// quotient, all in extended precision, rounded to a double at the end.
//   "Abiti" (21), "100", "50"          -> 42
//   "Pianoforte" (2846 cad), "1", "1"  -> 2846
//   quantity "abc"        -> throws EConvertError "'' is not ..." (the area is not read)
//   area "0", quantity 10 -> throws EZeroDivide;  quantity 0, area 0 -> throws EInvalidOp
//   a load of 10^18 MJ/mq or more  -> throws EOverflow
// The last is deliberate: the pattern "#,##0.00" cannot write such a load,
// and its general form ("4,56E25") would be read back by the chain as 4.5625,
// an absurd load giving the lowest requirement there is.
// Every later figure is the load divided or scaled down, so none of them can
// reach 10^18 either.
double MaterialFireLoad(const Material& material, std::string_view quantityText,
                        std::string_view areaText, NumberSeparators separators);

}  // namespace fireload
