// SPDX-License-Identifier: MIT
#include "fireload/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "tests/fireload/Failure.h"

namespace fireload {
namespace {

// These are the strings Failure builds: the error type, a colon and the message, compared whole so
// that a case checks both.
const std::string kZeroDivide = "EZeroDivide: Floating point division by zero";
const std::string kInvalidOp = "EInvalidOp: Invalid floating point operation";
const std::string kOverflow = "EOverflow: Floating point overflow";

// DBL_MAX is (2^53 - 1) x 2^971: the double halfway to 2^1024 lies 2^970
// above it, and an extended step there is 2^960.
const Extended kDoubleHalfway = static_cast<Extended>(DBL_MAX) + std::ldexp(1.0L, 970);
// One extended step below the halfway point, this value rounds to nearest down to DBL_MAX without
// error. The halfway value itself is a tie: DBL_MAX's significand is odd, so ties-to-even rounds
// it up to 2^1024, which overflows.
const Extended kJustBelowDoubleHalfway = kDoubleHalfway - std::ldexp(1.0L, 960);

TEST(Extended, RaisesTheFloatingPointErrors) {
    // Captured by reference in the lambdas that need it, since a NaN literal cannot be written
    // inline.
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const struct {
        const char* call;
        std::function<void()> run;
        std::string expected;
    } cases[] = {
        {"Divide(10, 0)", [] { Divide(10, 0); }, kZeroDivide},
        {"Divide(-10, 0)", [] { Divide(-10, 0); }, kZeroDivide},
        {"Divide(0, 0)", [] { Divide(0, 0); }, kInvalidOp},
        {"Divide(NaN, 2)", [&] { Divide(nan, 2); }, kInvalidOp},
        {"Divide(LDBL_MAX, 0.5)", [] { Divide(LDBL_MAX, 0.5L); }, kOverflow},
        {"Divide(1e-4000, 1e4000)", [] { Divide(1e-4000L, 1e4000L); }, "no error"},
        {"Multiply(LDBL_MAX, 2)", [] { Multiply(LDBL_MAX, 2); }, kOverflow},
        {"ToDouble(LDBL_MAX)", [] { ToDouble(LDBL_MAX); }, kOverflow},
        {"ToDouble(-LDBL_MAX)", [] { ToDouble(-LDBL_MAX); }, kOverflow},
        {"ToDouble(DBL_MAX + 2^970)", [] { ToDouble(kDoubleHalfway); }, kOverflow},
        {"ToDouble(DBL_MAX + 2^970 - 2^960)", [] { ToDouble(kJustBelowDoubleHalfway); },
         "no error"},
        {"ToDouble(NaN)", [&] { ToDouble(nan); }, kInvalidOp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // SCOPED_TRACE labels any mismatch with the call text, because the lambdas themselves
        // cannot be printed.
        EXPECT_EQ(Failure(c.run), c.expected);
    }
}

TEST(Extended, ComputesInExtendedAndRoundsToNearestDouble) {
    const struct {
        const char* call;
        Extended result;
        Extended expected;
    } cases[] = {
        {"Divide(100, 8)", Divide(100, 8), 12.5L},
        // The extended 18.48 lies just below 18.48, so the quotient
        // (0xd.cc77b03531dec0ep+1) is one step above the extended nearest
        // to 510 / 18.48 = 2125/77.
        {"Divide(510, 18.48)", Divide(510, 18.48L), 27.5974025974025974038L},
        {"Divide(1e-4000, 1e4000)", Divide(1e-4000L, 1e4000L), 0},
        {"Multiply(3, 0.5)", Multiply(3, 0.5L), 1.5L},
        {"ToDouble(0.645)", ToDouble(0.645L), 0.645},
        {"ToDouble(1 + 2^-53)", ToDouble(1 + std::ldexp(1.0L, -53)), 1.0},
        {"ToDouble(1 + 2^-53 + 2^-63)", ToDouble(1 + std::ldexp(1.0L, -53) + std::ldexp(1.0L, -63)),
         1 + std::ldexp(1.0, -52)},
        {"ToDouble(DBL_MAX + 2^970 - 2^960)", ToDouble(kJustBelowDoubleHalfway), DBL_MAX},
        {"ToDouble(1e-400)", ToDouble(1e-400L), 0},
        {"ToDouble(-1e-400)", ToDouble(-1e-400L), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(c.result, c.expected);
    }
}

}  // namespace
}  // namespace fireload
