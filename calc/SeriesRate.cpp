#include "calc/SeriesRate.h"

#include "calc/Compounding.h"
#include "calc/Percent.h"
#include "calc/RunningSum.h"
#include "calc/SeriesRateWorking.h"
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

namespace {

std::vector<float> HeldAmounts(const std::vector<Typed<float>>& amounts) {
    std::vector<float> held;
    held.reserve(amounts.size());
    for (const Typed<float>& a : amounts)
        held.push_back(a.value);
    return held;
}

// A negative amount with a negative target is searched as the positive pair.
Outcome EqualSeriesRate(SeriesTarget seriesTarget, std::int16_t periods,
                        const Typed<float>& typedAmount, const Typed<float>& typedValue,
                        Working* working) {
    const bool present = seriesTarget == SeriesTarget::PresentValue;
    float amount = typedAmount.value, value = typedValue.value;
    if (working) {
        DescribeEqualSeriesRate(*working, seriesTarget, periods, amount, value,
                                amount < 0.0f && value < 0.0f);
        working->inputs[0].typed = typedAmount.typed.written();
        working->inputs[2].typed = typedValue.typed.written();
        working->question = ExactQuestion{ExactQuestion::Kind::EqualSeriesRate,
                                          seriesTarget,
                                          periods,
                                          {typedAmount.typed},
                                          typedValue.typed,
                                          {}};
    }
    if (periods == kUnreachableCount) {
        if (working)
            working->why = "期数 n = 32767 超出 16 位计数器能逐期累加的范围。";
        return Reason::InputOutOfRange;
    }
    if (amount < 0.0f && value < 0.0f) {
        amount = -amount;
        value = -value;
    }
    const auto valueAt = [present, periods, amount](std::int16_t k) {
        return present ? EqualSeriesPresentValueAt(k, periods, amount)
                       : EqualSeriesFutureValueAt(k, periods, amount);
    };
    // From the present value the steps start at 1 and fall to the target; from the future
    // value they start at 0 and rise to it.
    const Scan scan{static_cast<std::int16_t>(present ? 1 : 0), value,
                    present ? StopTest::AtMost : StopTest::AtLeast};
    if (!working)
        return StepSearch(scan, valueAt);
    return RecordedStepSearch(EqualSeriesRateSetting(scan, seriesTarget, periods, amount), valueAt,
                              *working);
}

Outcome UnequalSeriesRate(SeriesTarget seriesTarget, const std::vector<Typed<float>>& typedAmounts,
                          const Typed<float>& typedValue, Working* working) {
    const bool present = seriesTarget == SeriesTarget::PresentValue;
    const std::vector<float> amounts = HeldAmounts(typedAmounts);
    const float value = typedValue.value;
    if (working) {
        DescribeUnequalSeriesRate(*working, seriesTarget, amounts, value);
        std::vector<Decimal> typed;
        for (std::size_t j = 0; j < typedAmounts.size(); ++j) {
            typed.push_back(typedAmounts[j].typed);
            working->inputs[j].typed = typed.back().written();
        }
        working->inputs.back().typed = typedValue.typed.written();
        working->question = ExactQuestion{ExactQuestion::Kind::UnequalSeriesRate,
                                          seriesTarget,
                                          0,
                                          std::move(typed),
                                          typedValue.typed,
                                          {}};
    }
    if (AllAtMostZero(amounts)) {
        if (working)
            working->why = "各期金额都不大于 0：任何利率下系列的值都不会是正数，达不到目标。";
        return Reason::NoResultInRange;
    }
    const auto valueAt = [present, amounts](std::int16_t k) {
        return present ? UnequalSeriesPresentValueAt(k, amounts)
                       : UnequalSeriesFutureValueAt(k, amounts);
    };
    const Scan scan{1, value, present ? StopTest::AtMost : StopTest::AtLeast};
    if (!working)
        return StepSearch(scan, valueAt);
    return RecordedStepSearch(UnequalSeriesRateSetting(scan, seriesTarget, amounts), valueAt,
                              *working);
}

} // namespace

Outcome EqualSeriesRateFromPresentValue(std::int16_t periods, const Typed<float>& amount,
                                        const Typed<float>& presentValue, Working* working) {
    return EqualSeriesRate(SeriesTarget::PresentValue, periods, amount, presentValue, working);
}

Outcome EqualSeriesRateFromFutureValue(std::int16_t periods, const Typed<float>& amount,
                                       const Typed<float>& futureValue, Working* working) {
    return EqualSeriesRate(SeriesTarget::FutureValue, periods, amount, futureValue, working);
}

Outcome UnequalSeriesRateFromPresentValue(const std::vector<Typed<float>>& amounts,
                                          const Typed<float>& presentValue, Working* working) {
    return UnequalSeriesRate(SeriesTarget::PresentValue, amounts, presentValue, working);
}

Outcome UnequalSeriesRateFromFutureValue(const std::vector<Typed<float>>& amounts,
                                         const Typed<float>& futureValue, Working* working) {
    return UnequalSeriesRate(SeriesTarget::FutureValue, amounts, futureValue, working);
}

} // namespace calc
