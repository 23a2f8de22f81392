// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "fireload/MaterialCatalogue.h"
#include "fireload/NumberSeparators.h"

namespace fireload {

// The fire load in MJ per mq of a quantity of a material over a floor area,
// both as typed (TypedNumber.h): the quantity is read first, then its product
// with the heat value is formed, then the area is read and the quotient
// formed, all in extended precision, rounded to a double at the end. A text
// still being typed gives no load and no error, like an empty one.
//   "Abiti" (21), "100", "50"          -> 42
//   "Pianoforte" (2846 cad), "1", "1"  -> 2846
//   "Abiti", "1.000", "12,5"           -> 1680
//   quantity "12." or area ","         -> nothing (incomplete)
//   quantity "12a"        -> throws EConvertError "'12a' is not ..." (the area is not read)
//   area "0", quantity 10 -> throws EZeroDivide;  quantity 0, area 0 -> throws EInvalidOp
//   a load of 10^18 MJ/mq or more  -> throws EOverflow
// The last is deliberate: the pattern "#,##0.00" cannot write such a load,
// and its general form ("4,56E25") would be read back by the chain as 4.5625,
// an absurd load giving the lowest requirement there is.
// Every later figure is the load divided or scaled down, so none of them can
// reach 10^18 either.
std::optional<double> MaterialFireLoad(const Material& material, std::string_view quantityText,
                                       std::string_view areaText, NumberSeparators separators);

}  // namespace fireload
