#include "calc/SeriesRate.h"

#include "calc/Compounding.h"
#include "calc/Percent.h"
#include "calc/RunningSum.h"
#include "calc/StepSearch.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// Step k stands for k percent per period, passed on as a single-precision fraction.
float RateOfStep(std::int16_t step) {
    return FractionInSingle(static_cast<float>(step));
}

bool AllAtMostZero(const std::vector<float>& amounts) {
    return std::all_of(amounts.begin(), amounts.end(), [](float a) { return a <= 0.0f; });
}

} // namespace

// Every term of an equal series carries the amount's sign, so the running sum may end
// early where it can no longer change (see SumOfTerms): discounted terms shrink at
// positive rates, compounded ones at negative rates.
float EqualSeriesPresentValueAt(std::int16_t step, std::int16_t periods, float amount) {
    const float rate = RateOfStep(step);
    return SumOfTerms(
        periods, [&](int j) { return PresentValue(rate, static_cast<float>(j), amount); },
        rate >= 0.0f);
}

float EqualSeriesFutureValueAt(std::int16_t step, std::int16_t periods, float amount) {
    const float rate = RateOfStep(step);
    return SumOfTerms(
        periods, [&](int j) { return FutureValue(rate, static_cast<float>(j), amount); },
        rate <= 0.0f);
}

float UnequalSeriesPresentValueAt(std::int16_t step, const std::vector<float>& amounts) {
    const float rate = RateOfStep(step);
    const auto n = static_cast<std::int16_t>(amounts.size());
    float sum = 0.0f;
    for (std::int16_t j = 1; j <= n; ++j)
        sum += PresentValue(rate, static_cast<float>(j), amounts[static_cast<std::size_t>(j - 1)]);
    return sum;
}

float UnequalSeriesFutureValueAt(std::int16_t step, const std::vector<float>& amounts) {
    const float rate = RateOfStep(step);
    const auto n = static_cast<std::int16_t>(amounts.size());
    float sum = 0.0f;
    for (std::int16_t j = 1; j <= n; ++j) {
        const auto exponent = static_cast<std::int16_t>(n + 1 - j);
        sum += FutureValue(rate, static_cast<float>(exponent),
                           amounts[static_cast<std::size_t>(j - 1)]);
    }
    return sum;
}

Outcome EqualSeriesRateFromPresentValue(std::int16_t periods, float amount, float presentValue) {
    if (periods == kUnreachableCount)
        return Reason::InputOutOfRange;
    if (amount < 0.0f && presentValue < 0.0f) {
        amount = -amount;
        presentValue = -presentValue;
    }
    return StepSearch(1, presentValue, StopTest::AtMost, [&](std::int16_t k) {
        return EqualSeriesPresentValueAt(k, periods, amount);
    });
}

Outcome EqualSeriesRateFromFutureValue(std::int16_t periods, float amount, float futureValue) {
    if (periods == kUnreachableCount)
        return Reason::InputOutOfRange;
    if (amount < 0.0f && futureValue < 0.0f) {
        amount = -amount;
        futureValue = -futureValue;
    }
    return StepSearch(0, futureValue, StopTest::AtLeast,
                      [&](std::int16_t k) { return EqualSeriesFutureValueAt(k, periods, amount); });
}

Outcome UnequalSeriesRateFromPresentValue(const std::vector<float>& amounts, float presentValue) {
    if (AllAtMostZero(amounts))
        return Reason::NoResultInRange;
    return StepSearch(1, presentValue, StopTest::AtMost,
                      [&](std::int16_t k) { return UnequalSeriesPresentValueAt(k, amounts); });
}

Outcome UnequalSeriesRateFromFutureValue(const std::vector<float>& amounts, float futureValue) {
    if (AllAtMostZero(amounts))
        return Reason::NoResultInRange;
    return StepSearch(1, futureValue, StopTest::AtLeast,
                      [&](std::int16_t k) { return UnequalSeriesFutureValueAt(k, amounts); });
}

} // namespace calc
