// SPDX-License-Identifier: MIT
#include "classification/ReductionCoefficient.h"

#include <cmath>

#include "fireload/Errors.h"

namespace classification {

namespace {

// Each constant keeps the precision it has always been stored with. The line
// is worked out in extended precision and rounded to a double once, so index
// 0 gives the double nearest 0.645, which lies just above the half ("0,65").
constexpr CoefficientRule kRule = kCoefficientRule;
constexpr float kLowerBound = static_cast<float>(kRule.lowerBound);
constexpr fireload::Extended kUpperBound = kRule.UpperBound();
constexpr float kSlopeFactor = static_cast<float>(kRule.slopeFactor);
constexpr float kSlopeDivisor = static_cast<float>(kRule.slopeDivisor);
constexpr fireload::Extended kOffset = kRule.offset.Extended();
constexpr double kLowestCoefficient = kRule.lowest.Double();
constexpr double kHighestCoefficient = kRule.highest.Double();
static_assert(kOffset == 0.645L && kLowestCoefficient == 0.2 && kHighestCoefficient == 1);

}  // namespace

double ReductionCoefficient(fireload::Extended index) {
    // Comparing a NaN is an invalid operation; without this it would slip
    // past both bounds and come out as 1.
    if (std::isnan(index)) throw fireload::EInvalidOp();
    if (index <= kLowerBound) return kLowestCoefficient;
    if (index < kUpperBound) {
        const fireload::Extended scaled =
            fireload::Divide(fireload::Multiply(index, kSlopeFactor), kSlopeDivisor);
        return fireload::ToDouble(scaled + kOffset);
    }
    return kHighestCoefficient;
}

double RoomClass(double woodLoad, fireload::Extended coefficient) {
    return fireload::ToDouble(fireload::Multiply(woodLoad, coefficient));
}

}  // namespace classification
