// SPDX-License-Identifier: MIT
#include "classification/ReductionCoefficient.h"

#include <cmath>

#include "fireload/Errors.h"

namespace classification {

namespace {

// Each constant keeps the precision it has always been stored with. The line
// is worked out in extended precision and rounded to a double once, so index
// 0 gives the double nearest 0.645, which lies just above the half ("0,65").
constexpr float kLowerBound = -70.0f;
constexpr fireload::Extended kUpperBound = 4970.0L / 89;  // where the line reaches 1
constexpr float kSlopeFactor = 89.0f;
constexpr float kSlopeDivisor = 14000.0f;
constexpr fireload::Extended kOffset = 0.645L;
constexpr double kLowestCoefficient = 0.2;
constexpr double kHighestCoefficient = 1;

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
