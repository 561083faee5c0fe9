/*
 * Evaluates equal-series sums and searches the slow way, recomputing every sum term by term with
 * calc::PresentValue or calc::FutureValue. StepSearch calls valueAt once per step from firstStep
 * up to calc::kLastStep until the target is met. It then evaluates the step before once more and
 * interpolates between the two. The rate searches read step k as rate k/100; the period search
 * reads it as a count of periods.
 */
#include "tests/reference/LiteralSeries.h"

#include "calc/Compounding.h"

#include <cmath>

namespace literal {

namespace {

// Step 5 gives 0.05; the division is done in double and narrowed to float once.
float rateOfStep(std::int16_t step) {
    return static_cast<float>(step / 100.0);
}

} // namespace

float EqualSeriesPresentSum(float amount, std::int16_t periods, std::int16_t step) {
    const float rate = rateOfStep(step);
    float sum = 0.0f;
    for (int j = 1; j <= periods; ++j)
        sum += calc::PresentValue(rate, static_cast<float>(j), amount);
    return sum;
}

float EqualSeriesFutureSum(float amount, std::int16_t periods, std::int16_t step) {
    const float rate = rateOfStep(step);
    float sum = 0.0f;
    for (int j = 1; j <= periods; ++j)
        sum += calc::FutureValue(rate, static_cast<float>(j), amount);
    return sum;
}

calc::Outcome StepSearch(std::int16_t firstStep, float target, calc::StopTest test,
                         const std::function<float(std::int16_t)>& valueAt) {
    // AtLeast stops at the first value at or above target, AtMost at the first at or below it.
    const auto meets = [&](float value) {
        return test == calc::StopTest::AtLeast ? value >= target : value <= target;
    };
    std::int16_t k = firstStep;
    float value = 0.0f;
    for (; k <= calc::kLastStep; ++k) {
        value = valueAt(k);
        if (!std::isfinite(value))
            return calc::Reason::ResultOutOfRange;
        if (meets(value))
            break;
    }
    if (k > calc::kLastStep)
        return calc::Reason::NoResultInRange; // S(k) and S(k − 1) both hold step 10000's value
    const float before = valueAt(static_cast<std::int16_t>(k - 1));
    if (!std::isfinite(before))
        return calc::Reason::ResultOutOfRange;
    // Equal neighbours would divide by zero in the interpolation below.
    if (value == before)
        return calc::Reason::NoResultInRange;
    // Linear interpolation between steps k-1 and k: with before 10, value 8, target 9 and k 5 the
    // result is 5 + (9-8)/(8-10) = 4.5.
    return calc::SingleResult(k + (static_cast<double>(target) - value) /
                                      (static_cast<double>(value) - before));
}

calc::Outcome EqualSeriesRateFromPresent(float amount, std::int16_t periods, float present) {
    if (periods == 32767)
        return calc::Reason::InputOutOfRange;
    if (amount < 0.0f && present < 0.0f) {
        amount = -amount;
        present = -present;
    }
    return StepSearch(1, present, calc::StopTest::AtMost,
                      [&](std::int16_t k) { return EqualSeriesPresentSum(amount, periods, k); });
}

calc::Outcome EqualSeriesRateFromFuture(float amount, std::int16_t periods, float future) {
    if (periods == 32767)
        return calc::Reason::InputOutOfRange;
    if (amount < 0.0f && future < 0.0f) {
        amount = -amount;
        future = -future;
    }
    // Starts at step 0, so a rate of zero is tried, where the present-value search starts at step
    // 1.
    return StepSearch(0, future, calc::StopTest::AtLeast,
                      [&](std::int16_t k) { return EqualSeriesFutureSum(amount, periods, k); });
}

calc::Outcome SeriesPeriodsFromPresentValue(double presentValue, double ratePercent,
                                            double amount) {
    const float target = static_cast<float>(presentValue / amount);
    const float rate = static_cast<float>(static_cast<float>(ratePercent) / 100.0);
    return StepSearch(1, target, calc::StopTest::AtLeast, [&](std::int16_t k) {
        float sum = 0.0f;
        for (int j = 1; j <= k; ++j)
            sum += calc::PresentValue(rate, static_cast<float>(j), 1.0f);
        return sum;
    });
}

} // namespace literal
