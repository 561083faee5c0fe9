#pragma once

#include <vector>

namespace calc {

// Why a computation has no value to show, beyond the window's message: the fact that shows
// it, with its numbers. The working's words say it.
enum class WhyNoResult {
    InputOutOfRange,          // a formula with no real value, or a value beyond single precision
    ResultOutOfRange,         // numbers: {the value} where there is one
    NoResultInRange,          // a search that found nothing, in general
    ZeroRateDivides,          // i = 0 divides: 0 / 0
    PowerHasNoValue,          // numbers: {base, exponent}
    PerpetuityAtZero,         // 100 / r at r = 0
    DeferredParts,            // the annuity or the discount part is beyond double range or 0
    SimpleGrowthZero,         // 1 + i × n = 0 divides
    FactorTooSmall,           // numbers: {exponent}: (1 + i)^exponent below single precision
    ExponentialZero,          // numbers: {exponent}: e^exponent is 0 even in double precision
    PeriodsPerYearZero,       // m = 0 divides
    PeriodicBasePower,        // numbers: {base, m}: (1 + j / m)^m has no real value
    GrowthNotPositive,        // numbers: {1 + i}: no logarithm
    PresentValueZero,         // FV / PV without a value
    PeriodsZero,              // 1 / n without a value
    QuotientPower,            // numbers: {FV / PV, 1 / n}: no real power
    PresentValueNotPositive,  // numbers: {PV}: no logarithm
    FutureValueNotPositive,   // numbers: {FV}
    BaseNotPositive,          // numbers: {1 + i}: no logarithm
    LogOfGrowthZero,          // ln(1 + i) = 0 divides
    AmountZero,               // A = 0 divides
    TargetOrRateBeyondSingle, // T or r beyond single precision
    DiscountAtMinus100,       // a = −100 %: 0 to a negative power
    NegativeTarget,           // numbers: {T}: the sums start at 0 and grow
    BeyondTheCounter,         // n = 32767: the 16-bit counter cannot step through it
    NoPositiveAmount,         // every amount at most 0
    SearchExhausted,          // numbers: {last step's value}: no step met the target
    SearchOverflow,           // numbers: {step, its value}: a sum beyond single precision
    SearchFlat,               // numbers: {step, value}: the two steps' values are equal
    ReadingOutOfRange,        // numbers: {reading}: the interpolated value cannot be shown
};

struct Why {
    WhyNoResult code = WhyNoResult::InputOutOfRange;
    std::vector<double> numbers;
};

} // namespace calc
