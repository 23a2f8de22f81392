// SPDX-License-Identifier: MIT
#pragma once

#include "fireload/Extended.h"

namespace fireload {

// A constant of a rule, held as the decimal it is written as, so that the
// calculation and the sheet that prints the rule take it from one place:
// scaled / 10^decimals. Its values are each one correctly rounded division
// of exact operands, so the decimal gives the very values a literal would.
//   DecimalConstant{1848, 2}.Extended() -> 18.48L (the extended nearest 18,48)
//   DecimalConstant{20, 2}.Double()     -> 0.2    (the double nearest 0,20)
struct DecimalConstant {
    long long scaled;
    int decimals;

    constexpr long long Power() const {
        long long power = 1;
        for (int i = 0; i < decimals; ++i) power *= 10;
        return power;
    }
    constexpr fireload::Extended Extended() const {
        return static_cast<fireload::Extended>(scaled) / static_cast<fireload::Extended>(Power());
    }
    constexpr double Double() const {
        return static_cast<double>(scaled) / static_cast<double>(Power());
    }
};

}  // namespace fireload
