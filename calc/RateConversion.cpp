#include "calc/RateConversion.h"

#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

namespace {

// The effective rate in percent of a nominal rate in percent, m periods a year: the growth
// of a year, 1 + j / m to the power m, less 1.
double PeriodicBase(double nominalPercent, double m) {
    return nominalPercent / 100.0 / m + 1.0;
}
double EffectiveOfGrowth(double annualGrowth) {
    return 100.0 * (annualGrowth - 1.0);
}
double EffectiveOf(double nominalPercent, double m) {
    return EffectiveOfGrowth(std::pow(PeriodicBase(nominalPercent, m), m));
}

// The nominal rate in percent of an effective rate in percent: m times the growth of one
// period, (1 + i)^(1/m), less 1. The periodic growth stays in double precision up to the
// final product.
double NominalOfGrowth(double periodicGrowth, double m) {
    return 100.0 * m * (periodicGrowth - 1.0);
}
double PeriodicGrowth(double annualGrowth, double m) {
    return std::exp(std::log(annualGrowth) / m);
}
double NominalOf(double effectivePercent, double m) {
    return NominalOfGrowth(PeriodicGrowth(effectivePercent / 100.0 + 1.0, m), m);
}

// Over the given rate: from 0 to twice it (or from twice it to 0), the answer marked.
template <class Conversion>
void ChartOverRate(Working& working, double rate, Role xAxis, Role yAxis, Conversion&& convert) {
    if (!working.result)
        return;
    working.chart.xAxis = xAxis;
    working.chart.yAxis = yAxis;
    working.chart.curve =
        SampleCurve(std::fmin(0.0, 2.0 * rate), std::fmax(0.0, 2.0 * rate), convert);
    working.chart.reading = ChartPoint{rate, *working.result};
}

} // namespace

Computed EffectiveAnnualRate(float nominalPercent, float periodsPerYear) {
    const double m = periodsPerYear;
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, Computation::EffectiveAnnualRate);
    record.input(Role::NominalRate, nominalPercent);
    record.input(Role::PeriodsPerYear, m);
    if (m == 0.0) {
        computed.outcome =
            record.fail(Reason::InputOutOfRange, {WhyNoResult::PeriodsPerYearZero, {}});
        return computed;
    }
    const double base = PeriodicBase(nominalPercent, m);
    if (!HasRealPower(base, m)) {
        computed.outcome =
            record.fail(Reason::InputOutOfRange, {WhyNoResult::PeriodicBasePower, {base, m}});
        return computed;
    }
    record.note(Role::PeriodicBase, base);
    const double growth = record.note(Role::AnnualGrowth, std::pow(base, m));
    computed.outcome = record.finish(EffectiveOfGrowth(growth));
    ChartOverRate(computed.working, nominalPercent, Role::NominalRate, Role::EffectiveRate,
                  [m](double j) { return EffectiveOf(j, m); });
    return computed;
}

Computed NominalRate(float effectivePercent, float periodsPerYear) {
    const double m = periodsPerYear;
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, Computation::NominalRate);
    record.input(Role::EffectiveRate, effectivePercent);
    record.input(Role::PeriodsPerYear, m);
    if (m == 0.0) {
        computed.outcome =
            record.fail(Reason::InputOutOfRange, {WhyNoResult::PeriodsPerYearZero, {}});
        return computed;
    }
    const double growth = static_cast<double>(effectivePercent) / 100.0 + 1.0;
    if (growth <= 0.0) {
        computed.outcome =
            record.fail(Reason::InputOutOfRange, {WhyNoResult::GrowthNotPositive, {growth}});
        return computed;
    }
    record.note(Role::OnePlusRate, growth);
    const double periodic = record.note(Role::PeriodicGrowth, PeriodicGrowth(growth, m));
    computed.outcome = record.finish(NominalOfGrowth(periodic, m));
    ChartOverRate(computed.working, effectivePercent, Role::EffectiveRate, Role::NominalRate,
                  [m](double e) { return NominalOf(e, m); });
    return computed;
}

} // namespace calc
