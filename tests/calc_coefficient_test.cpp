/*
 * Checks the single-sum, annuity and continuous factor functions of calc against tables of cases.
 * Each test calls one factor function, takes its outcome, and compares either the seven-digit text
 * from Digits or the Outcome itself, which can carry a Reason instead of a number. Inputs with no
 * real factor are expected to give InputOutOfRange, and factors single precision cannot hold are
 * expected to give ResultOutOfRange. Single-sum and annuity rates are in percent: 10 means a
 * fraction of 0.1.
 */
#include "calc/AnnuityFactors.h"
#include "calc/ContinuousFactors.h"
#include "calc/SingleSumFactors.h"
#include "tests/support/Digits.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using calc::Interest;
using calc::Outcome;
using calc::Reason;

// A factor of the future (F) or present (P) value, for a table of cases.
enum class Value { Future, Present };

// Only Future reads as "future"; every other value is labelled "present" in the trace text.
const char* Name(Value value) {
    return value == Value::Future ? "future" : "present";
}

// Worked rows: compound 1.1^10 = 2.593742… prints as "2.593743". Simple future is 1 + 0.1 × 10 =
// 2, and its present factor is the reciprocal, 0.5. Simple 5 % over 3 gives 1.15 and 1 / 1.15 =
// 0.8695652. A negative rate with negative periods gives a positive product, so simple −10, −10 is
// 2 again, and compound is 0.9^−10 = 2.867972.
TEST(SingleSumFactors, ShowEachFactorToSevenDigits) {
    const struct {
        Interest interest;
        float rate, periods;
        Value value;
        const char* digits;
    } cases[] = {
        {Interest::Compound, 10, 10, Value::Future, "2.593743"},
        {Interest::Compound, 10, 10, Value::Present, "0.3855433"},
        {Interest::Simple, 10, 10, Value::Future, "2"},
        {Interest::Simple, 10, 10, Value::Present, "0.5"},
        {Interest::Compound, 5, 3, Value::Future, "1.157625"},
        {Interest::Compound, 5, 3, Value::Present, "0.8638376"},
        {Interest::Simple, 5, 3, Value::Future, "1.15"},
        {Interest::Simple, 5, 3, Value::Present, "0.8695652"},
        {Interest::Compound, 6, 2.5f, Value::Future, "1.156817"},
        {Interest::Compound, 6, 2.5f, Value::Present, "0.864441"},
        {Interest::Simple, -10, -10, Value::Future, "2"},
        {Interest::Simple, -10, -10, Value::Present, "0.5"},
        {Interest::Compound, -10, -10, Value::Future, "2.867972"},
        {Interest::Compound, -10, -10, Value::Present, "0.3486784"},
    };
    for (const auto& c : cases) {
        // The cases share one assertion, so the trace puts the kind and inputs of the failing row
        // into its message.
        SCOPED_TRACE(std::string(c.interest == Interest::Simple ? "simple " : "compound ") +
                     Name(c.value) + " r=" + std::to_string(c.rate) +
                     " n=" + std::to_string(c.periods));
        const Outcome factor =
            c.value == Value::Future
                ? calc::SingleSumFutureFactor(c.interest, c.rate, c.periods).outcome
                : calc::SingleSumPresentFactor(c.interest, c.rate, c.periods).outcome;
        // The comparison is on exact text, so the seventh digit must round the same way, and whole
        // or short values carry no trailing zeros ("2", "0.5").
        EXPECT_EQ(Digits(factor), c.digits);
    }
}

// The compound factors take the rate through single precision first: (1 + 0.1f)^10.
TEST(SingleSumFactors, CompoundRoundsTheFractionBeforeThePower) {
    EXPECT_EQ(calc::SingleSumFutureFactor(Interest::Compound, 10, 10).outcome, Outcome(2.5937426f));
    // Rounding the double power to single precision gives a different float, so the previous check
    // could not pass if the factor were computed in double.
    EXPECT_NE(calc::SingleSumFutureFactor(Interest::Compound, 10, 10).outcome,
              Outcome(static_cast<float>(std::pow(1.1, 10.0))));
}

// Bases of 0 or below and factors single precision cannot hold.
TEST(SingleSumFactors, NamesWhatHasNoFactorToShow) {
    // Each row's factor is computed when the array is built. Traced: −150 % gives base −0.5, so
    // (−0.5)^−2 = 4 and its present factor (−0.5)^2 = 0.25, while −2.5 periods has no real power.
    // A simple present factor at −100 % over 1 period has 1 + (−1)(1) = 0 in its denominator. With
    // 100 %, 2^200 overflows and 2^−200 underflows single precision.
    const struct {
        Outcome outcome;
        Outcome expected;
    } cases[] = {
        // A negative base has a real power for whole periods only.
        {calc::SingleSumFutureFactor(Interest::Compound, -150, -2).outcome, Outcome(4.0f)},
        {calc::SingleSumPresentFactor(Interest::Compound, -150, -2).outcome, Outcome(0.25f)},
        {calc::SingleSumFutureFactor(Interest::Compound, -150, -2.5f).outcome,
         Reason::InputOutOfRange},
        {calc::SingleSumPresentFactor(Interest::Compound, -150, -2.5f).outcome,
         Reason::InputOutOfRange},
        // A zero base: a negative exponent divides by zero, a positive one gives 0.
        {calc::SingleSumFutureFactor(Interest::Compound, -100, -2).outcome,
         Reason::InputOutOfRange},
        {calc::SingleSumPresentFactor(Interest::Compound, -100, -2).outcome, Outcome(0.0f)},
        {calc::SingleSumFutureFactor(Interest::Compound, 100, 200).outcome,
         Reason::ResultOutOfRange},
        {calc::SingleSumPresentFactor(Interest::Compound, 100, 200).outcome,
         Reason::ResultOutOfRange},
        // 2^-1100 vanishes even in double: too small, not 0.
        {calc::SingleSumPresentFactor(Interest::Compound, 100, 1100).outcome,
         Reason::ResultOutOfRange},
        {calc::SingleSumFutureFactor(Interest::Simple, 1e30f, 1e30f).outcome,
         Reason::ResultOutOfRange},
        {calc::SingleSumPresentFactor(Interest::Simple, 1e30f, 1e30f).outcome,
         Reason::ResultOutOfRange},
        {calc::SingleSumPresentFactor(Interest::Simple, -100, 1).outcome, Reason::InputOutOfRange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.outcome, c.expected) << &c - cases;
}

// Each of these factors divides by the rate. At 0 the annuity formulas reach (1^n − 1) / 0, and
// the perpetuity reaches 1 / 0.
TEST(AnnuityFactors, RateOfZeroLeavesZeroOverZero) {
    EXPECT_EQ(calc::DeferredAnnuityPresentFactor(0, 10, 3).outcome,
              Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::DeferredAnnuityPresentFactor(0, 0, 3).outcome,
              Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::OrdinaryAnnuityFutureFactor(0, 10).outcome, Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::PerpetuityPresentFactor(0).outcome, Outcome(Reason::InputOutOfRange));
}

// More traced rows: 0^−2 at −100 % cannot be computed. 1.1^10000 overflows for the due present
// factor with −10000 periods. A perpetuity at 1e−37 % is 1 / 1e−39 = 1e39, above the largest
// float.
TEST(AnnuityFactors, NamesWhatHasNoFactorToShow) {
    const struct {
        Outcome outcome;
        Outcome expected;
    } cases[] = {
        {calc::OrdinaryAnnuityFutureFactor(-150, -2).outcome,
         Outcome(-2.0f)}, // ((-.5)^-2 - 1) / -1.5
        {calc::OrdinaryAnnuityFutureFactor(-150, -2.5f).outcome, Reason::InputOutOfRange},
        {calc::AnnuityDueFutureFactor(-100, -2).outcome, Reason::InputOutOfRange},
        {calc::OrdinaryAnnuityPresentFactor(-100, -2).outcome, Outcome(-1.0f)}, // (1 - 0^2) / -1
        {calc::AnnuityDuePresentFactor(-100, 3).outcome, Reason::InputOutOfRange},
        {calc::DeferredAnnuityPresentFactor(-100, 1, 1).outcome, Reason::InputOutOfRange},
        {calc::DeferredAnnuityPresentFactor(-150, 2, 0.5f).outcome, Reason::InputOutOfRange},
        {calc::OrdinaryAnnuityFutureFactor(100, 200).outcome, Reason::ResultOutOfRange},
        {calc::AnnuityDuePresentFactor(10, -10000).outcome, Reason::ResultOutOfRange},
        {calc::PerpetuityPresentFactor(1e-37f).outcome, Reason::ResultOutOfRange},
        // A power that vanishes inside the formula leaves 1 / i.
        {calc::OrdinaryAnnuityPresentFactor(10, 10000).outcome, Outcome(10.0f)},
        // A discount that vanishes, or overflows, takes the factor out of range ...
        {calc::DeferredAnnuityPresentFactor(10, 10, 10000).outcome, Reason::ResultOutOfRange},
        {calc::DeferredAnnuityPresentFactor(10, -10000, 10000).outcome, Reason::ResultOutOfRange},
        // ... even when the payments' factor cancels to 0 on the way ...
        {calc::DeferredAnnuityPresentFactor(-50, 1e-20f, 2000).outcome, Reason::ResultOutOfRange},
        // ... unless there is no payment to discount.
        {calc::DeferredAnnuityPresentFactor(-50, 0, 10000).outcome, Outcome(0.0f)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.outcome, c.expected) << &c - cases;
}

// The four kinds of annuity; the deferred periods m are read by the deferred kind only.
TEST(AnnuityFactors, ShowEachFactorToSevenDigits) {
    // The kind picks which factor function the switch below calls. Perpetuity rows read only the
    // rate, so their periods and deferred fields are zeros that are never read.
    enum class Kind {
        OrdinaryFuture,
        DueFuture,
        OrdinaryPresent,
        DuePresent,
        Perpetuity,
        Deferred
    };
    const struct {
        const char* name;
        Kind kind;
        float rate, periods, deferred;
        const char* digits;
    } cases[] = {
        {"ordinary future 10 % 10", Kind::OrdinaryFuture, 10, 10, 0, "15.93742"},
        {"due future 10 % 10", Kind::DueFuture, 10, 10, 0, "17.53117"},
        {"ordinary present 10 % 10", Kind::OrdinaryPresent, 10, 10, 0, "6.144567"},
        {"due present 10 % 10", Kind::DuePresent, 10, 10, 0, "6.759024"},
        {"perpetuity 10 %", Kind::Perpetuity, 10, 0, 0, "10"},
        {"perpetuity 8 %", Kind::Perpetuity, 8, 0, 0, "12.5"},
        {"deferred 10 % 10 after 3", Kind::Deferred, 10, 10, 3, "4.616504"},
        {"deferred 10 % 10 after 2", Kind::Deferred, 10, 10, 2, "5.078155"},
        {"ordinary present 12 % 1", Kind::OrdinaryPresent, 12, 1, 0, "0.8928571"},
        {"due present 12 % 1", Kind::DuePresent, 12, 1, 0, "1"},
        {"ordinary future 12 % 1", Kind::OrdinaryFuture, 12, 1, 0, "1"},
        {"ordinary future -10 % -10", Kind::OrdinaryFuture, -10, -10, 0, "-18.67972"},
        {"deferred 10 % no periods after 3", Kind::Deferred, 10, 0, 3, "0"},
        // Out of domain: 0 / 0, bases of 0 or below, factors single precision cannot hold.
        {"deferred 0 % 10 after 3", Kind::Deferred, 0, 10, 3, kInputOutOfRange},
        {"ordinary future -150 % -2.5", Kind::OrdinaryFuture, -150, -2.5f, 0, kInputOutOfRange},
        {"deferred -100 % 5 after 3", Kind::Deferred, -100, 5, 3, kInputOutOfRange},
        {"ordinary future 100 % 200", Kind::OrdinaryFuture, 100, 200, 0, kResultOutOfRange},
        {"deferred 10 % 10 after 10000", Kind::Deferred, 10, 10, 10000, kResultOutOfRange},
        {"perpetuity 1e-37 %", Kind::Perpetuity, 1e-37f, 0, 0, kResultOutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The outcome starts as a Reason so that it holds a defined value before the switch
        // assigns it. Every Kind has a case below.
        Outcome factor = Reason::InputOutOfRange;
        switch (c.kind) {
        case Kind::OrdinaryFuture:
            factor = calc::OrdinaryAnnuityFutureFactor(c.rate, c.periods).outcome;
            break;
        case Kind::DueFuture:
            factor = calc::AnnuityDueFutureFactor(c.rate, c.periods).outcome;
            break;
        case Kind::OrdinaryPresent:
            factor = calc::OrdinaryAnnuityPresentFactor(c.rate, c.periods).outcome;
            break;
        case Kind::DuePresent:
            factor = calc::AnnuityDuePresentFactor(c.rate, c.periods).outcome;
            break;
        case Kind::Perpetuity:
            factor = calc::PerpetuityPresentFactor(c.rate).outcome;
            break;
        case Kind::Deferred:
            factor = calc::DeferredAnnuityPresentFactor(c.rate, c.periods, c.deferred).outcome;
            break;
        }
        // Out-of-domain rows expect kInputOutOfRange or kResultOutOfRange, the text Digits gives
        // for an outcome that carries a reason.
        EXPECT_EQ(Digits(factor), c.digits);
    }
}

// The rate as typed, not divided by 100.
TEST(ContinuousFactors, ShowEachFactorToSevenDigits) {
    // The factors depend on the product r·n: 0.1 × 10 = 1 × 1 = 1 gives e = 2.718282 and e^−1 =
    // 0.3678795. The rows 2, 3 give e^6 = 403.4288, and −0.1, −10 gives a product of 1 again.
    const struct {
        float rate, periods;
        Value value;
        const char* digits;
    } cases[] = {
        {0.1f, 10, Value::Future, "2.718282"},     {0.1f, 10, Value::Present, "0.3678795"},
        {1, 1, Value::Future, "2.718282"},         {1, 1, Value::Present, "0.3678795"},
        {0.05f, 3, Value::Future, "1.161834"},     {0.05f, 3, Value::Present, "0.860708"},
        {0.5f, 4, Value::Future, "7.389056"},      {0.5f, 4, Value::Present, "0.1353353"},
        {2, 3, Value::Future, "403.4288"},         {-0.1f, -10, Value::Future, "2.718282"},
        {-0.1f, -10, Value::Present, "0.3678795"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.value)) + " r=" + std::to_string(c.rate) +
                     " n=" + std::to_string(c.periods));
        const Outcome factor = c.value == Value::Future
                                   ? calc::ContinuousFutureFactor(c.rate, c.periods).outcome
                                   : calc::ContinuousPresentFactor(c.rate, c.periods).outcome;
        EXPECT_EQ(Digits(factor), c.digits);
    }
}

TEST(ContinuousFactors, StayWithinSinglePrecisionUpToTheirLimits) {
    // e^100 overflows single precision, e^-100 lies below its smallest normal number.
    EXPECT_EQ(calc::ContinuousFutureFactor(10, 10).outcome, Outcome(Reason::ResultOutOfRange));
    EXPECT_EQ(calc::ContinuousPresentFactor(10, 10).outcome, Outcome(Reason::ResultOutOfRange));
    // The largest float is about e^88.72, so e^88.7 fits and e^88.75 does not. These checks only
    // ask for a value, not its digits.
    EXPECT_TRUE(calc::ContinuousFutureFactor(88.7f, 1).outcome.ok());
    EXPECT_EQ(calc::ContinuousFutureFactor(88.75f, 1).outcome, Outcome(Reason::ResultOutOfRange));
    // The smallest normal float is about e^−87.34, which lies between e^−87.3 and e^−87.4.
    EXPECT_TRUE(calc::ContinuousPresentFactor(87.3f, 1).outcome.ok());
    EXPECT_EQ(calc::ContinuousPresentFactor(87.4f, 1).outcome, Outcome(Reason::ResultOutOfRange));
    EXPECT_EQ(calc::ContinuousPresentFactor(10, 100).outcome, Outcome(Reason::ResultOutOfRange));
    // Here r·n is 1e60, beyond single precision before any power is taken. The next check's two
    // negatives multiply to the same 1e60, so its present factor vanishes.
    EXPECT_EQ(calc::ContinuousFutureFactor(1e30f, 1e30f).outcome,
              Outcome(Reason::ResultOutOfRange));
    EXPECT_EQ(calc::ContinuousPresentFactor(-1e30f, -1e30f).outcome,
              Outcome(Reason::ResultOutOfRange));
}

} // namespace
