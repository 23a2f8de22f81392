// SPDX-License-Identifier: MIT
#include "fireload/Extended.h"

#include <cmath>

#include "fireload/Errors.h"

namespace fireload {

namespace {

// A NaN result becomes EInvalidOp and an infinite one EOverflow.
Extended Checked(Extended result) {
    if (std::isnan(result)) throw EInvalidOp();
    if (std::isinf(result)) throw EOverflow();
    return result;
}

}  // namespace

Extended Divide(Extended dividend, Extended divisor) {
    // NaN operands are checked first, so a NaN divided by zero throws EInvalidOp, not EZeroDivide.
    if (std::isnan(dividend) || std::isnan(divisor)) throw EInvalidOp();
    if (divisor == 0) {
        // 0/0 is an invalid operation; only a nonzero dividend over zero is a zero divide.
        if (dividend == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(dividend / divisor);
}

Extended Multiply(Extended a, Extended b) {
    return Checked(a * b);
}

double ToDouble(Extended value) {
    if (std::isnan(value)) throw EInvalidOp();
    const double rounded = static_cast<double>(value);
    // The check is made on the rounded double, so an extended value that is finite but beyond the
    // double range, such as 1e309L, throws.
    if (std::isinf(rounded)) throw EOverflow();
    return rounded;
}

}  // namespace fireload
