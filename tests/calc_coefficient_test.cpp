#include "calc/AnnuityFactors.h"
#include "calc/ContinuousFactors.h"
#include "calc/SingleSumFactors.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using calc::Interest;
using calc::Outcome;
using calc::Reason;

// The compound factors take the rate through single precision first: (1 + 0.1f)^10.
TEST(SingleSumFactors, CompoundRoundsTheFractionBeforeThePower) {
    EXPECT_EQ(calc::SingleSumFutureFactor(Interest::Compound, 10, 10), Outcome(2.5937426f));
    EXPECT_NE(calc::SingleSumFutureFactor(Interest::Compound, 10, 10),
              Outcome(static_cast<float>(std::pow(1.1, 10.0))));
}

// Bases of 0 or below and factors single precision cannot hold.
TEST(SingleSumFactors, NamesWhatHasNoFactorToShow) {
    const struct {
        Outcome outcome;
        Outcome expected;
    } cases[] = {
        // A negative base has a real power for whole periods only.
        {calc::SingleSumFutureFactor(Interest::Compound, -150, -2), Outcome(4.0f)},
        {calc::SingleSumPresentFactor(Interest::Compound, -150, -2), Outcome(0.25f)},
        {calc::SingleSumFutureFactor(Interest::Compound, -150, -2.5f), Reason::InputOutOfRange},
        {calc::SingleSumPresentFactor(Interest::Compound, -150, -2.5f), Reason::InputOutOfRange},
        // A zero base: a negative exponent divides by zero, a positive one gives 0.
        {calc::SingleSumFutureFactor(Interest::Compound, -100, -2), Reason::InputOutOfRange},
        {calc::SingleSumPresentFactor(Interest::Compound, -100, -2), Outcome(0.0f)},
        {calc::SingleSumFutureFactor(Interest::Compound, 100, 200), Reason::ResultOutOfRange},
        {calc::SingleSumPresentFactor(Interest::Compound, 100, 200), Reason::ResultOutOfRange},
        // 2^-1100 vanishes even in double: too small, not 0.
        {calc::SingleSumPresentFactor(Interest::Compound, 100, 1100), Reason::ResultOutOfRange},
        {calc::SingleSumFutureFactor(Interest::Simple, 1e30f, 1e30f), Reason::ResultOutOfRange},
        {calc::SingleSumPresentFactor(Interest::Simple, 1e30f, 1e30f), Reason::ResultOutOfRange},
        {calc::SingleSumPresentFactor(Interest::Simple, -100, 1), Reason::InputOutOfRange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.outcome, c.expected) << &c - cases;
}

TEST(AnnuityFactors, RateOfZeroLeavesZeroOverZero) {
    EXPECT_EQ(calc::DeferredAnnuityPresentFactor(0, 10, 3), Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::DeferredAnnuityPresentFactor(0, 0, 3), Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::OrdinaryAnnuityFutureFactor(0, 10), Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::PerpetuityPresentFactor(0), Outcome(Reason::InputOutOfRange));
}

TEST(AnnuityFactors, NamesWhatHasNoFactorToShow) {
    const struct {
        Outcome outcome;
        Outcome expected;
    } cases[] = {
        {calc::OrdinaryAnnuityFutureFactor(-150, -2), Outcome(-2.0f)}, // ((-.5)^-2 - 1) / -1.5
        {calc::OrdinaryAnnuityFutureFactor(-150, -2.5f), Reason::InputOutOfRange},
        {calc::AnnuityDueFutureFactor(-100, -2), Reason::InputOutOfRange},
        {calc::OrdinaryAnnuityPresentFactor(-100, -2), Outcome(-1.0f)}, // (1 - 0^2) / -1
        {calc::AnnuityDuePresentFactor(-100, 3), Reason::InputOutOfRange},
        {calc::DeferredAnnuityPresentFactor(-100, 1, 1), Reason::InputOutOfRange},
        {calc::DeferredAnnuityPresentFactor(-150, 2, 0.5f), Reason::InputOutOfRange},
        {calc::OrdinaryAnnuityFutureFactor(100, 200), Reason::ResultOutOfRange},
        {calc::AnnuityDuePresentFactor(10, -10000), Reason::ResultOutOfRange},
        {calc::PerpetuityPresentFactor(1e-37f), Reason::ResultOutOfRange},
        // A power that vanishes inside the formula leaves 1 / i.
        {calc::OrdinaryAnnuityPresentFactor(10, 10000), Outcome(10.0f)},
        // A discount that vanishes, or overflows, takes the factor out of range ...
        {calc::DeferredAnnuityPresentFactor(10, 10, 10000), Reason::ResultOutOfRange},
        {calc::DeferredAnnuityPresentFactor(10, -10000, 10000), Reason::ResultOutOfRange},
        // ... even when the payments' factor cancels to 0 on the way ...
        {calc::DeferredAnnuityPresentFactor(-50, 1e-20f, 2000), Reason::ResultOutOfRange},
        // ... unless there is no payment to discount.
        {calc::DeferredAnnuityPresentFactor(-50, 0, 10000), Outcome(0.0f)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.outcome, c.expected) << &c - cases;
}

TEST(ContinuousFactors, StayWithinSinglePrecisionUpToTheirLimits) {
    EXPECT_TRUE(calc::ContinuousFutureFactor(88.7f, 1).ok());
    EXPECT_EQ(calc::ContinuousFutureFactor(88.75f, 1), Outcome(Reason::ResultOutOfRange));
    EXPECT_TRUE(calc::ContinuousPresentFactor(87.3f, 1).ok());
    EXPECT_EQ(calc::ContinuousPresentFactor(87.4f, 1), Outcome(Reason::ResultOutOfRange));
    EXPECT_EQ(calc::ContinuousPresentFactor(10, 100), Outcome(Reason::ResultOutOfRange));
    EXPECT_EQ(calc::ContinuousFutureFactor(1e30f, 1e30f), Outcome(Reason::ResultOutOfRange));
    EXPECT_EQ(calc::ContinuousPresentFactor(-1e30f, -1e30f), Outcome(Reason::ResultOutOfRange));
}

} // namespace
