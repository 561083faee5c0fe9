/*
 * Solves for the number of periods in which a present value compounds to a future value, recording
 * the inputs and logarithms in the working. The checks run in a fixed order: present value, future
 * value, base, then a zero logarithm of the base. The first check that fails ends the computation
 * with its numbers. A success is charted as the present value growing up to n, with the future
 * value marked as the target line.
 */
#include "calc/SingleSumPeriods.h"

#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

Computed SingleSumPeriods(float ratePercent, float presentValue, float futureValue) {
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, Computation::SingleSumPeriods);
    record.input(Role::FutureValue, futureValue);
    record.input(Role::PresentValue, presentValue);
    record.input(Role::Rate, ratePercent);
    const double base =
        record.note(Role::GrowthOfRate, 1.0 + static_cast<double>(ratePercent) / 100.0);
    const auto fail = [&](WhyNoResult why, std::vector<double> numbers) {
        // Every failure here counts as an input out of range, and the lambda returns the working
        // with that outcome set.
        computed.outcome = record.fail(Reason::InputOutOfRange, {why, std::move(numbers)});
        return computed;
    };
    if (presentValue <= 0.0f)
        return fail(WhyNoResult::PresentValueNotPositive, {presentValue});
    if (futureValue <= 0.0f)
        return fail(WhyNoResult::FutureValueNotPositive, {futureValue});
    // A rate at or below −100 % makes the base 0 or negative.
    if (base <= 0.0)
        return fail(WhyNoResult::BaseNotPositive, {base});
    const double lnPresent = std::log(static_cast<double>(presentValue));
    const double lnBase = std::log(base);
    const double lnFuture = std::log(static_cast<double>(futureValue));
    if (lnBase == 0.0)
        return fail(WhyNoResult::LogOfGrowthZero, {});
    record.note(Role::LnPresentValue, lnPresent);
    record.note(Role::LnGrowth, lnBase);
    record.note(Role::LnFutureValue, lnFuture);
    // For example, PV 100 and FV 200 at 10 % give (ln 200 − ln 100) / ln 1.1 ≈ 0.6931 / 0.0953 ≈
    // 7.27.
    const double n = (lnFuture - lnPresent) / lnBase;
    computed.outcome = record.finish(n);
    // The present value growing over the periods 0 … n: it reaches FV at the answer.
    Working& w = computed.working;
    const double pv = presentValue;
    ChartOverPeriods(w, n, Role::Money, [&](double t) { return pv * std::pow(base, t); });
    // The chart exists only if finish gave a result; the reading then moves from (n, result) to
    // (n, FV) on the money axis.
    if (w.result) {
        w.chart.target = futureValue;
        w.chart.reading = ChartPoint{n, futureValue};
    }
    return computed;
}

} // namespace calc
