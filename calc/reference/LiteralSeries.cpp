/*
 * Reference series searches. Each step's value is summed term by term from calc::PresentValue or
 * calc::FutureValue in single precision. StepSearch walks up from a first step until the value
 * meets the target, then interpolates linearly with the step before. The rate searches vary the
 * rate through the step, while the period searches fix the rate and vary the period count on a
 * unit amount. Every result or failure comes back as a calc::Outcome.
 */
#include "calc/reference/LiteralSeries.h"

#include "calc/Compounding.h"
#include "calc/Percent.h"
#include "calc/SeriesRate.h"

#include <cmath>

namespace literal {

namespace {

// Step k is passed to FractionInSingle just as the period searches pass their percent rate.
float RateOfStep(std::int16_t step) {
    return calc::FractionInSingle(static_cast<float>(step));
}

} // namespace

// Discounts one amount from each of periods 1..periods; a count of zero or less gives 0.
float EqualSeriesPresentValueAt(std::int16_t step, std::int16_t periods, float amount) {
    const float rate = RateOfStep(step);
    float sum = 0.0f;
    for (int j = 1; j <= periods; ++j)
        sum += calc::PresentValue(rate, static_cast<float>(j), amount);
    return sum;
}

float EqualSeriesFutureValueAt(std::int16_t step, std::int16_t periods, float amount) {
    const float rate = RateOfStep(step);
    float sum = 0.0f;
    for (int j = 1; j <= periods; ++j)
        sum += calc::FutureValue(rate, static_cast<float>(j), amount);
    return sum;
}

// Any non-finite value ends the search as out of range. The result is k + (target − S(k)) / (S(k)
// − S(k−1)) in double: with S(4)=90, S(5)=100 and target 95 it gives 5 + (−5)/10 = 4.5.
calc::Outcome StepSearch(std::int16_t firstStep, float target, calc::StopTest test,
                         const std::function<float(std::int16_t)>& valueAt) {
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
    // When firstStep already meets the target, this reads the step below it, which the loop never
    // evaluated.
    const float before = valueAt(static_cast<std::int16_t>(k - 1));
    if (!std::isfinite(before))
        return calc::Reason::ResultOutOfRange;
    // Equal neighbours would divide by zero, so a flat stretch gives no result.
    if (value == before)
        return calc::Reason::NoResultInRange;
    return calc::SingleResult(k + (static_cast<double>(target) - value) /
                                      (static_cast<double>(value) - before));
}

calc::Outcome EqualSeriesRateFromPresentValue(std::int16_t periods, float amount,
                                              float presentValue) {
    if (periods == calc::kUnreachableCount)
        return calc::Reason::InputOutOfRange;
    // Negating both inputs leaves their ratio, and so the rate, unchanged; mixed signs are
    // searched as given.
    if (amount < 0.0f && presentValue < 0.0f) {
        amount = -amount;
        presentValue = -presentValue;
    }
    // For a positive amount the present value falls as the rate rises, so the search stops at or
    // below the target.
    return StepSearch(1, presentValue, calc::StopTest::AtMost, [&](std::int16_t k) {
        return EqualSeriesPresentValueAt(k, periods, amount);
    });
}

calc::Outcome EqualSeriesRateFromFutureValue(std::int16_t periods, float amount,
                                             float futureValue) {
    if (periods == calc::kUnreachableCount)
        return calc::Reason::InputOutOfRange;
    if (amount < 0.0f && futureValue < 0.0f) {
        amount = -amount;
        futureValue = -futureValue;
    }
    return StepSearch(0, futureValue, calc::StopTest::AtLeast,
                      [&](std::int16_t k) { return EqualSeriesFutureValueAt(k, periods, amount); });
}

calc::Outcome SeriesPeriodsFromPresentValue(double ratePercent, double amount,
                                            double presentValue) {
    // Dividing the amount out lets the scan sum unit discount factors; the step is the period
    // count.
    const float target = static_cast<float>(presentValue / amount);
    const float rate = calc::FractionInSingle(static_cast<float>(ratePercent));
    return StepSearch(1, target, calc::StopTest::AtLeast, [&](std::int16_t k) {
        float sum = 0.0f;
        for (int j = 1; j <= k; ++j)
            sum += calc::PresentValue(rate, static_cast<float>(j), 1.0f);
        return sum;
    });
}

calc::Outcome SeriesPeriodsFromFutureValue(double ratePercent, double amount, double futureValue) {
    const float target = static_cast<float>(futureValue / amount);
    const float rate = calc::FractionInSingle(static_cast<float>(ratePercent));
    return StepSearch(1, target, calc::StopTest::AtLeast, [&](std::int16_t k) {
        float sum = 0.0f;
        // Exponents run 0..k−1, so the last payment earns nothing, unlike
        // EqualSeriesFutureValueAt's 1..periods.
        for (int j = 0; j <= k - 1; ++j)
            sum += calc::FutureValue(rate, static_cast<float>(j), 1.0f);
        return sum;
    });
}

} // namespace literal
