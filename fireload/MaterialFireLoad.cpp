// SPDX-License-Identifier: MIT
#include "fireload/MaterialFireLoad.h"

#include <cmath>

#include "fireload/Errors.h"
#include "fireload/Extended.h"
#include "fireload/NumberText.h"
#include "fireload/TypedNumber.h"

namespace fireload {

std::optional<double> MaterialFireLoad(const Material& material, std::string_view quantityText,
                                       std::string_view areaText, NumberSeparators separators) {
    // The quantity is converted and multiplied before the area is read, so
    // when both texts are bad only the quantity's error is reported.
    const std::optional<double> quantity = TypedNumberValue(quantityText, separators);
    if (!quantity) return std::nullopt;
    const Extended product = Multiply(*quantity, material.heatValue);
    const std::optional<double> area = TypedNumberValue(areaText, separators);
    if (!area) return std::nullopt;
    const double load = ToDouble(Divide(product, *area));
    // Decision: a fire load of 10^18 MJ/mq or more is an overflow (docs/decisions.md)
    if (std::fabs(load) >= PatternLimit) throw EOverflow();
    return load;
}

}  // namespace fireload
