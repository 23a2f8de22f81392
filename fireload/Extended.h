// SPDX-License-Identifier: MIT
#pragma once

// Extended-precision arithmetic with the floating-point errors made explicit.
//
// Every calculation runs in the x87 80-bit extended type (64-bit significand,
// round to nearest). Where the hardware would raise a division-by-zero,
// invalid-operation or overflow exception, these routines throw the matching
// error instead, so no handler ever sees an infinity or a NaN.
namespace fireload {

using Extended = long double;
static_assert(sizeof(Extended) >= 10 && __LDBL_MANT_DIG__ == 64,
              "long double must be the x87 80-bit extended type");

// a / b in extended precision.
//   Divide(100, 8)  -> 12.5
//   Divide(10, 0)   -> throws EZeroDivide
//   Divide(0, 0)    -> throws EInvalidOp
Extended Divide(Extended dividend, Extended divisor);

// a * b in extended precision; throws EInvalidOp for 0 x infinity and
// EOverflow beyond the extended range (neither arises from finite doubles).
Extended Multiply(Extended a, Extended b);

// Rounds to the nearest double, as storing an extended value into a double
// does. A value that rounds beyond the largest double throws EOverflow;
// a minute value becomes a subnormal or zero silently (underflow is masked).
//   ToDouble(0.645L) -> 0.645 (the double just above the half)
//   ToDouble(1e309L) -> throws EOverflow
double ToDouble(Extended value);

}  // namespace fireload
