/*
 * Computes, in single precision, the values of equal and unequal payment series at a rate of k
 * percent per period, and finds the rate at which such a series is worth a typed target.
 * EqualSeriesRate and UnequalSeriesRate record the inputs and the equation for the exact solution
 * and reject inputs with no searchable answer. They then hand a value-at-step closure and a
 * SearchSetting to RecordedStepSearch, which scans the steps and writes the working. The closures
 * copy what they use, because the working keeps them and may call them later.
 */
#include "calc/SeriesRate.h"

#include "calc/Compounding.h"
#include "calc/Percent.h"
#include "calc/RunningSum.h"
#include "calc/SeriesRateWorking.h"
#include "calc/StepSearch.h"
#include "calc/WorkingWriter.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// Step k stands for k percent per period, passed on as a single-precision fraction.
float RateOfStep(std::int16_t step) {
    return FractionInSingle(static_cast<float>(step));
}

bool AllAtMostZero(const std::vector<float>& amounts) {
    // all_of holds for an empty list, so a series with no amounts at all counts as having no
    // positive amount.
    return std::all_of(amounts.begin(), amounts.end(), [](float a) { return a <= 0.0f; });
}

} // namespace

// Every term of an equal series carries the amount's sign, so the running sum may end
// early where it can no longer change (see SumOfTerms): discounted terms shrink at
// positive rates, compounded ones at negative rates.
float EqualSeriesPresentValueAt(std::int16_t step, std::int16_t periods, float amount) {
    const float rate = RateOfStep(step);
    // At 0 % every term equals the amount, which still never grows, so the early end is allowed
    // from rate 0 upwards.
    return SumOfTerms(
        periods, [&](int j) { return PresentValue(rate, static_cast<float>(j), amount); },
        rate >= 0.0f);
}

float EqualSeriesFutureValueAt(std::int16_t step, std::int16_t periods, float amount) {
    const float rate = RateOfStep(step);
    // Compounded terms shrink only below 0 % and stay equal at 0 %, so the early end is allowed
    // from rate 0 downwards.
    return SumOfTerms(
        periods, [&](int j) { return FutureValue(rate, static_cast<float>(j), amount); },
        rate <= 0.0f);
}

float UnequalSeriesPresentValueAt(std::int16_t step, const std::vector<float>& amounts) {
    const float rate = RateOfStep(step);
    const auto n = static_cast<std::int16_t>(amounts.size());
    // Amounts may differ in sign, so terms can cancel and no early end applies: all n terms are
    // added in index order, rounding to single after each.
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
        // With three amounts, the first earns 3 periods, the second 2 and the third 1.
        const auto exponent = static_cast<std::int16_t>(n + 1 - j);
        sum += FutureValue(rate, static_cast<float>(exponent),
                           amounts[static_cast<std::size_t>(j - 1)]);
    }
    return sum;
}

namespace {

// Only the values are kept; the typed decimals are recorded with the inputs and the question
// separately.
std::vector<float> HeldAmounts(const std::vector<Typed<float>>& amounts) {
    std::vector<float> held;
    held.reserve(amounts.size());
    for (const Typed<float>& a : amounts)
        held.push_back(a.value);
    return held;
}

// A negative amount with a negative target is searched as the positive pair.
Computed EqualSeriesRate(SeriesTarget seriesTarget, std::int16_t periods,
                         const Typed<float>& typedAmount, const Typed<float>& typedValue) {
    const bool present = seriesTarget == SeriesTarget::PresentValue;
    float amount = typedAmount.value, value = typedValue.value;
    // The inputs and the question are recorded before any check, so even a rejected input shows
    // what was asked.
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, Computation::EqualSeriesRate, seriesTarget);
    record.input(Role::Amount, amount, typedAmount.typed);
    record.input(Role::Periods, periods);
    record.input(present ? Role::PresentValue : Role::FutureValue, value, typedValue.typed);
    computed.working.question = ExactQuestion{ExactQuestion::Kind::EqualSeriesRate,
                                              seriesTarget,
                                              periods,
                                              {typedAmount.typed},
                                              typedValue.typed,
                                              {}};
    // Rejected before any search, because the term counter could not step through this many
    // periods.
    if (periods == kUnreachableCount) {
        computed.outcome =
            record.fail(Reason::InputOutOfRange, {WhyNoResult::BeyondTheCounter, {}});
        return computed;
    }
    // Negating both keeps value / amount, so the rate is unchanged; the notes show the pair
    // actually searched. A pair with mixed signs is searched as typed.
    if (amount < 0.0f && value < 0.0f) {
        amount = -amount;
        value = -value;
        record.note(Role::SearchedAmount, amount);
        record.note(Role::SearchedValue, value);
    }
    // Captured by value, because the working keeps a copy of this closure and may call it on
    // another thread after this function returns.
    const auto valueAt = [present, periods, amount](std::int16_t k) {
        return present ? EqualSeriesPresentValueAt(k, periods, amount)
                       : EqualSeriesFutureValueAt(k, periods, amount);
    };
    // From the present value the steps start at 1 and fall to the target; from the future
    // value they start at 0 and rise to it.
    const Scan scan{static_cast<std::int16_t>(present ? 1 : 0), value,
                    present ? StopTest::AtMost : StopTest::AtLeast};
    computed.outcome = RecordedStepSearch(
        EqualSeriesRateSetting(scan, seriesTarget, periods, amount), valueAt, computed.working);
    return computed;
}

Computed UnequalSeriesRate(SeriesTarget seriesTarget, const std::vector<Typed<float>>& typedAmounts,
                           const Typed<float>& typedValue) {
    const bool present = seriesTarget == SeriesTarget::PresentValue;
    // Held once, so the closure and the chart's equation use the same single-precision amounts.
    const std::vector<float> amounts = HeldAmounts(typedAmounts);
    const float value = typedValue.value;
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, Computation::UnequalSeriesRate, seriesTarget);
    std::vector<Decimal> typed;
    for (std::size_t j = 0; j < typedAmounts.size(); ++j) {
        typed.push_back(typedAmounts[j].typed);
        record.input(Role::AmountAt, amounts[j], typed.back());
        // Numbers each amount from 1, matching a(j) = amounts[j − 1] in the equations.
        computed.working.inputs.back().index = static_cast<int>(j + 1);
    }
    record.input(present ? Role::PresentValue : Role::FutureValue, value, typedValue.typed);
    computed.working.question = ExactQuestion{ExactQuestion::Kind::UnequalSeriesRate,
                                              seriesTarget,
                                              0,
                                              std::move(typed),
                                              typedValue.typed,
                                              {}};
    // Unlike the equal series, no signs are flipped here; a list with no positive amount ends the
    // computation without a search.
    if (AllAtMostZero(amounts)) {
        computed.outcome =
            record.fail(Reason::NoResultInRange, {WhyNoResult::NoPositiveAmount, {}});
        return computed;
    }
    // amounts is copied into the closure, which the working keeps past this call.
    const auto valueAt = [present, amounts](std::int16_t k) {
        return present ? UnequalSeriesPresentValueAt(k, amounts)
                       : UnequalSeriesFutureValueAt(k, amounts);
    };
    // Both targets start at step 1, and only the stop test differs: at most the present value, or
    // at least the future value.
    const Scan scan{1, value, present ? StopTest::AtMost : StopTest::AtLeast};
    computed.outcome = RecordedStepSearch(UnequalSeriesRateSetting(scan, seriesTarget, amounts),
                                          valueAt, computed.working);
    return computed;
}

} // namespace

Computed EqualSeriesRateFromPresentValue(std::int16_t periods, const Typed<float>& amount,
                                         const Typed<float>& presentValue) {
    return EqualSeriesRate(SeriesTarget::PresentValue, periods, amount, presentValue);
}

Computed EqualSeriesRateFromFutureValue(std::int16_t periods, const Typed<float>& amount,
                                        const Typed<float>& futureValue) {
    return EqualSeriesRate(SeriesTarget::FutureValue, periods, amount, futureValue);
}

Computed UnequalSeriesRateFromPresentValue(const std::vector<Typed<float>>& amounts,
                                           const Typed<float>& presentValue) {
    return UnequalSeriesRate(SeriesTarget::PresentValue, amounts, presentValue);
}

Computed UnequalSeriesRateFromFutureValue(const std::vector<Typed<float>>& amounts,
                                          const Typed<float>& futureValue) {
    return UnequalSeriesRate(SeriesTarget::FutureValue, amounts, futureValue);
}

} // namespace calc
