#include "calc/SeriesPeriods.h"
#include "calc/SingleSumPeriods.h"
#include "tests/support/Digits.h"

#include <gtest/gtest.h>

namespace {

using calc::Outcome;
using calc::Reason;

TEST(SingleSumPeriods, ReadsTheLogarithmsToSevenDigits) {
    const struct {
        float future, present, rate;
        const char* digits;
    } cases[] = {
        {200, 100, 10, "7.272541"}, {1000, 500, 5, "14.2067"}, {2, 1, 100, "1"},
        {1000, 1, 1, "694.2237"},   {100, 100, 10, "0"},       {100, 200, 10, "-7.272541"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Digits(calc::SingleSumPeriods(c.rate, c.present, c.future).outcome), c.digits)
            << c.future << " " << c.present << " " << c.rate;
}

TEST(SingleSumPeriods, LogarithmsOutsideTheirDomainAreInputsOutOfRange) {
    const struct {
        float future, present, rate;
    } cases[] = {
        {-200, -100, 10}, // both values negative: the rate alone keeps the product positive
        {200, -100, -10}, {-200, 100, -10},   {200, 100, -100},
        {200, 100, -150}, {200, 100, 1e-15f}, // 1 + r/100 is 1 in double: nothing to divide by
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::SingleSumPeriods(c.rate, c.present, c.future).outcome,
                  Outcome(Reason::InputOutOfRange))
            << c.future << " " << c.present << " " << c.rate;
}

TEST(SeriesPeriods, InterpolatesBetweenTheRunningSums) {
    const struct {
        bool fromFuture;
        double value, rate, amount;
        const char* digits;
    } cases[] = {
        {true, 1000, 10, 100, "7.263163"},
        {true, 5000, 5, 100, "25.67119"},
        {true, 50, 10, 100, "0.5"}, // met at the first step, read towards the empty sum
        {true, 100, 10, 100, "1"},
        {true, 1e-20, 1e-20, 1e-20, "1"},
        {false, 500, 10, 100, "7.282055"},
        {false, 999, 10, 100, "72.48698"}, // far up the scan: the carried sum must not drift
        {false, 50, 10, 100, "0.55"},
    };
    for (const auto& c : cases) {
        const Outcome outcome =
            c.fromFuture ? calc::SeriesPeriodsFromFutureValue(c.rate, c.amount, c.value).outcome
                         : calc::SeriesPeriodsFromPresentValue(c.rate, c.amount, c.value).outcome;
        EXPECT_EQ(Digits(outcome), c.digits) << c.fromFuture << " " << c.value;
    }
}

TEST(SeriesPeriods, NamesWhyThereIsNoNumberOfPeriods) {
    const struct {
        bool fromFuture;
        double value, rate, amount;
        Reason reason;
    } cases[] = {
        // Negative targets: the sums of positive terms never come down to them.
        {true, -500, -10, 100, Reason::NoResultInRange},
        {false, -500, -10, 100, Reason::NoResultInRange},
        // The present values stay below 1/a = 10 up to the last step.
        {false, 1000, 10, 100, Reason::NoResultInRange},
        // 10000 payments at a rate that is nearly 0 accumulate to about 10000.
        {true, 20000, 1e-10, 1, Reason::NoResultInRange},
        // Discounting at −100 % is zero to a negative power, whatever the target.
        {false, -500, -100, 100, Reason::InputOutOfRange},
        {false, 500, -100, -100, Reason::InputOutOfRange},
        // A target or rate that single precision cannot hold, a zero amount.
        {true, 1e30, 10, 1e-30, Reason::InputOutOfRange},
        {true, 100, 1e39, 1, Reason::InputOutOfRange},
        {false, 100, 10, 0, Reason::InputOutOfRange},
        // The third term at a rate of 1E+30 % is already beyond single precision.
        {true, 3e38, 1e30, 1, Reason::ResultOutOfRange},
    };
    for (const auto& c : cases) {
        const Outcome outcome =
            c.fromFuture ? calc::SeriesPeriodsFromFutureValue(c.rate, c.amount, c.value).outcome
                         : calc::SeriesPeriodsFromPresentValue(c.rate, c.amount, c.value).outcome;
        EXPECT_EQ(outcome, Outcome(c.reason)) << c.fromFuture << " " << c.value << " " << c.rate;
    }
}

} // namespace
