// SPDX-License-Identifier: MIT
#include "fireload/MaterialFireLoad.h"

#include <cmath>

#include "fireload/Errors.h"
#include "fireload/Extended.h"
#include "fireload/NumberText.h"

namespace fireload {

double MaterialFireLoad(const Material& material, std::string_view quantityText,
                        std::string_view areaText, NumberSeparators separators) {
    // The quantity is converted and multiplied before the area is read, so
    // when both texts are bad only the quantity's error is reported.
    const Extended quantity = TextToNumber(quantityText, separators);
    const Extended product = Multiply(quantity, material.heatValue);
    const Extended area = TextToNumber(areaText, separators);
    const double load = ToDouble(Divide(product, area));
    // Decision: a fire load of 10^18 MJ/mq or more is an overflow (docs/decisions.md)
    if (std::fabs(load) >= PatternLimit) throw EOverflow();
    return load;
}

}  // namespace fireload
