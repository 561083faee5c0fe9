/*
 * Both continuous factors go through one routine that records the rate, periods and exponent in a
 * working. It fails with a range reason when the exponential comes out 0; otherwise it finishes
 * with the factor and charts e^(±r t) over the periods.
 */
#include "calc/ContinuousFactors.h"

#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

namespace {

// e^(±r × n): never 0, so a 0 from the exponential is a factor too small to hold.
Computed ExponentialFactor(bool future, float rate, float periods) {
    // Both paths below overwrite this outcome, through fail or finish.
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, future ? Computation::ContinuousFutureFactor
                                             : Computation::ContinuousPresentFactor);
    record.input(Role::ContinuousRate, rate);
    record.input(Role::Periods, periods);
    const double exponent =
        record.note(Role::RateTimesPeriods, future ? static_cast<double>(rate) * periods
                                                   : static_cast<double>(-rate) * periods);
    const double factor = std::exp(exponent);
    if (factor == 0.0) {
        computed.outcome =
            record.fail(Reason::ResultOutOfRange, {WhyNoResult::ExponentialZero, {exponent}});
        return computed;
    }
    computed.outcome = record.finish(factor);
    // The sign is folded into r so that the chart samples the same exponential as the factor at
    // each t.
    const double r = future ? static_cast<double>(rate) : -static_cast<double>(rate);
    ChartOverPeriods(computed.working, periods, Role::Answer,
                     [r](double t) { return std::exp(r * t); });
    return computed;
}

} // namespace

Computed ContinuousFutureFactor(float rate, float periods) {
    return ExponentialFactor(true, rate, periods);
}

Computed ContinuousPresentFactor(float rate, float periods) {
    return ExponentialFactor(false, rate, periods);
}

} // namespace calc
