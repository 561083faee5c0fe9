/*
 * Checks how SingleResult narrows a double to a single-precision Outcome: values a float holds to
 * seven digits keep their value, NaN becomes InputOutOfRange, and infinities, magnitudes past
 * float range and those below the normal floats become ResultOutOfRange.
 */
#include "calc/Outcome.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using calc::Reason;
using calc::SingleResult;

TEST(SingleResult, KeepsWhatSinglePrecisionHoldsAndNamesTheRest) {
    EXPECT_EQ(SingleResult(2.5937426), calc::Outcome(2.5937426f));
    EXPECT_EQ(SingleResult(0.0), calc::Outcome(0.0f));
    EXPECT_EQ(SingleResult(-1e38), calc::Outcome(-1e38f));
    EXPECT_EQ(SingleResult(std::nan("")), calc::Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(SingleResult(4e38), calc::Outcome(Reason::ResultOutOfRange));
    EXPECT_EQ(SingleResult(-std::numeric_limits<double>::infinity()),
              calc::Outcome(Reason::ResultOutOfRange));
    // Too small to hold to seven digits: a denormal, or a value that vanishes.
    EXPECT_EQ(SingleResult(1e-39), calc::Outcome(Reason::ResultOutOfRange));
    EXPECT_EQ(SingleResult(1e-50), calc::Outcome(Reason::ResultOutOfRange));
    // 1.2e-38 lies just above the smallest normal float, so it is kept.
    EXPECT_EQ(SingleResult(1.2e-38), calc::Outcome(1.2e-38f));
}

} // namespace
