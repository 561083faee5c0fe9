/*
 * Solves for the rate per period that turns a present value into a future value over the given
 * periods, noting each intermediate value in the working. A zero present value or zero periods
 * fails before any division takes place. Next, FV / PV is raised to 1 / n where that power is
 * real, and the rate is 100 × (root − 1). A success is charted as the present value growing at
 * that rate.
 */
#include "calc/SingleSumRate.h"

#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

Computed SingleSumRate(float periods, float presentValue, float futureValue) {
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, Computation::SingleSumRate);
    record.input(Role::Periods, periods);
    record.input(Role::PresentValue, presentValue);
    record.input(Role::FutureValue, futureValue);
    // This is tested on the float before FV / PV divides by it.
    if (presentValue == 0.0f) {
        computed.outcome =
            record.fail(Reason::InputOutOfRange, {WhyNoResult::PresentValueZero, {}});
        return computed;
    }
    if (periods == 0.0f) {
        computed.outcome = record.fail(Reason::InputOutOfRange, {WhyNoResult::PeriodsZero, {}});
        return computed;
    }
    const double quotient = record.note(Role::ValueQuotient, static_cast<double>(futureValue) /
                                                                 static_cast<double>(presentValue));
    const double exponent = record.note(Role::OneOverPeriods, 1.0 / static_cast<double>(periods));
    if (!HasRealPower(quotient, exponent)) {
        computed.outcome = record.fail(Reason::InputOutOfRange,
                                       {WhyNoResult::QuotientPower, {quotient, exponent}});
        return computed;
    }
    // For example, PV 100, FV 121 and n = 2 give a quotient of 1.21, an exponent of 0.5, a root of
    // 1.1 and a rate of 10 %.
    const double growth = record.note(Role::QuotientRoot, std::pow(quotient, exponent));
    computed.outcome = record.finish(100.0 * (growth - 1.0));
    // The present value growing at the rate found, over the periods 0 … n: it ends at FV.
    Working& w = computed.working;
    const double pv = presentValue, i = growth - 1.0;
    ChartOverPeriods(w, periods, Role::Money, [&](double t) { return pv * std::pow(1.0 + i, t); });
    // The y-axis shows money, so the reading is placed at (n, FV) instead of at the rate.
    if (w.result) {
        w.chart.reading = ChartPoint{periods, futureValue};
        w.chart.target = futureValue;
    }
    return computed;
}

} // namespace calc
