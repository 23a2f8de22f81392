// SPDX-License-Identifier: MIT
#pragma once

#include "fireload/DecimalConstant.h"
#include "fireload/Extended.h"

namespace classification {

// The coefficient's rule, as the calculation follows it and the sheet
// prints it: c = offset + slopeFactor × I ÷ slopeDivisor, not below
// `lowest` (for I at or below lowerBound) and not above `highest` (for I
// from where the line reaches it on).
struct CoefficientRule {
    fireload::DecimalConstant offset;
    int slopeFactor;
    int slopeDivisor;
    int lowerBound;
    fireload::DecimalConstant lowest;
    fireload::DecimalConstant highest;

    // Where the line reaches `highest`: (highest - offset) × slopeDivisor ÷
    // slopeFactor, one correctly rounded division of exact integers (4970/89).
    constexpr fireload::Extended UpperBound() const {
        const long long scale = offset.Power();
        const long long rise = highest.scaled * (scale / highest.Power()) - offset.scaled;
        return static_cast<fireload::Extended>(rise * slopeDivisor) /
               static_cast<fireload::Extended>(static_cast<long long>(slopeFactor) * scale);
    }
};
inline constexpr CoefficientRule kCoefficientRule{{645, 3}, 89, 14000, -70, {20, 2}, {100, 2}};
static_assert(kCoefficientRule.UpperBound() == 4970.0L / 89);

// The reduction coefficient of an evaluation index, rounded to a double:
// 0.2 at or below -70, 1 at or above 4970/89, and between them
// index * 89 / 14000 + 0.645 in extended precision, in that order.
//   ReductionCoefficient(0)   -> 0.645 (written "0,65")
//   ReductionCoefficient(-69) -> 0.20635714... ("0,21")
//   ReductionCoefficient(-70) -> 0.2      ReductionCoefficient(56) -> 1
//   ReductionCoefficient(NaN) -> throws EInvalidOp
double ReductionCoefficient(fireload::Extended index);

// The class of the room: kg of standard wood per mq times the coefficient,
// in extended precision, rounded to a double (EOverflow beyond its range).
//   RoomClass(27.6, 0.65L) -> 17.94
//   RoomClass(20.1, 0.45L) -> 9.045, the double just below the half ("9,04");
//                             a product of doubles lands above it ("9,05")
double RoomClass(double woodLoad, fireload::Extended coefficient);

}  // namespace classification
