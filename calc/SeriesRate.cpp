#include "calc/SeriesRate.h"

#include "calc/Compounding.h"
#include "calc/RunningSum.h"
#include "calc/StepSearch.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// Step k stands for k percent per period, passed on as a single-precision fraction.
float rateOfStep(std::int16_t step) {
    return static_cast<float>(step / 100.0);
}

constexpr std::int16_t kUnreachableCount = 32767;

bool allAtMostZero(const std::vector<float>& amounts) {
    return std::all_of(amounts.begin(), amounts.end(), [](float a) { return a <= 0.0f; });
}

} // namespace

// Every term of an equal series carries the amount's sign, so the running sum may end
// early where it can no longer change (see SumOfTerms): discounted terms shrink at
// positive rates, compounded ones at negative rates.
float EqualSeriesPresentSum(float amount, std::int16_t periods, std::int16_t step) {
    const float rate = rateOfStep(step);
    return SumOfTerms(
        periods, [&](int j) { return PresentValue(rate, static_cast<float>(j), amount); },
        rate >= 0.0f);
}

float EqualSeriesFutureSum(float amount, std::int16_t periods, std::int16_t step) {
    const float rate = rateOfStep(step);
    return SumOfTerms(
        periods, [&](int j) { return FutureValue(rate, static_cast<float>(j), amount); },
        rate <= 0.0f);
}

float UnequalSeriesPresentSum(const std::vector<float>& amounts, std::int16_t step) {
    const float rate = rateOfStep(step);
    const auto n = static_cast<std::int16_t>(amounts.size());
    float sum = 0.0f;
    for (std::int16_t j = 1; j <= n; ++j)
        sum += PresentValue(rate, static_cast<float>(j), amounts[static_cast<std::size_t>(j - 1)]);
    return sum;
}

float UnequalSeriesFutureSum(const std::vector<float>& amounts, std::int16_t step) {
    const float rate = rateOfStep(step);
    const auto n = static_cast<std::int16_t>(amounts.size());
    float sum = 0.0f;
    for (std::int16_t j = 1; j <= n; ++j) {
        const auto exponent = static_cast<std::int16_t>(n + 1 - j);
        sum += FutureValue(rate, static_cast<float>(exponent),
                           amounts[static_cast<std::size_t>(j - 1)]);
    }
    return sum;
}

Outcome EqualSeriesRateFromPresent(float amount, std::int16_t periods, float present) {
    if (periods == kUnreachableCount)
        return Reason::InputOutOfRange;
    if (amount < 0.0f && present < 0.0f) {
        amount = -amount;
        present = -present;
    }
    return StepSearch(1, present, StopTest::AtMost,
                      [&](std::int16_t k) { return EqualSeriesPresentSum(amount, periods, k); });
}

Outcome EqualSeriesRateFromFuture(float amount, std::int16_t periods, float future) {
    if (periods == kUnreachableCount)
        return Reason::InputOutOfRange;
    if (amount < 0.0f && future < 0.0f) {
        amount = -amount;
        future = -future;
    }
    return StepSearch(0, future, StopTest::AtLeast,
                      [&](std::int16_t k) { return EqualSeriesFutureSum(amount, periods, k); });
}

Outcome UnequalSeriesRateFromPresent(const std::vector<float>& amounts, float present) {
    if (allAtMostZero(amounts))
        return Reason::NoResultInRange;
    return StepSearch(1, present, StopTest::AtMost,
                      [&](std::int16_t k) { return UnequalSeriesPresentSum(amounts, k); });
}

Outcome UnequalSeriesRateFromFuture(const std::vector<float>& amounts, float future) {
    if (allAtMostZero(amounts))
        return Reason::NoResultInRange;
    return StepSearch(1, future, StopTest::AtLeast,
                      [&](std::int16_t k) { return UnequalSeriesFutureSum(amounts, k); });
}

} // namespace calc
