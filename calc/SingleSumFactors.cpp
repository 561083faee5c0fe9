/*
 * Builds the single-sum growth and discount factors together with their working. The two public
 * functions choose simple or compound interest and a direction. Each helper records the rate and
 * periods, notes the values it passes on, and then either fails with a reason and its numbers or
 * finishes with the factor. Only a finished factor is charted over the periods 0 … n, because
 * ChartOverPeriods draws nothing when the working has no result.
 */
#include "calc/SingleSumFactors.h"

#include "calc/Compounding.h"
#include "calc/Percent.h"
#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

namespace {

// 1 + r × n / 100, evaluated in this order in double precision.
double SimpleGrowth(float ratePercent, double periods) {
    return static_cast<double>(ratePercent) * periods / 100.0 + 1.0;
}

Computed SimpleFactor(bool future, float ratePercent, float periods) {
    // The outcome starts as an input error, and every path below overwrites it through fail or
    // finish.
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working,
                    future ? Computation::SimpleFutureFactor : Computation::SimplePresentFactor);
    record.input(Role::Rate, ratePercent);
    record.input(Role::Periods, periods);
    record.note(Role::RateFraction, FractionInDouble(ratePercent));
    const auto factorAt = [&](double t) {
        const double growth = SimpleGrowth(ratePercent, t);
        // This lambda serves the chart only: where 1 + r × t is 0 the discount factor has no
        // value, and NaN makes SampleCurve drop that point.
        return future ? growth : (growth == 0.0 ? NAN : 1.0 / growth);
    };
    const double growth = record.note(Role::SimpleGrowth, SimpleGrowth(ratePercent, periods));
    // Only the present factor divides by the growth, so a future factor of 0 is a valid result:
    // −10 % over 10 periods gives −10 × 10 / 100 + 1 = 0.
    if (!future && growth == 0.0) {
        computed.outcome =
            record.fail(Reason::InputOutOfRange, {WhyNoResult::SimpleGrowthZero, {}});
        return computed;
    }
    // For example, 10 % over 3 periods gives a growth of 1.3, so the present factor is 1 / 1.3,
    // rounded for the window by finish.
    computed.outcome = record.finish(future ? growth : 1.0 / growth);
    ChartOverPeriods(computed.working, periods, Role::Answer, factorAt);
    return computed;
}

// (1 + i)^(±n) through FutureValue or PresentValue, rounded to single precision there. Only a
// zero base gives a true 0; from any other base a 0 is a factor too small to hold.
Computed CompoundFactor(bool future, float ratePercent, float periods) {
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, future ? Computation::CompoundFutureFactor
                                             : Computation::CompoundPresentFactor);
    record.input(Role::Rate, ratePercent);
    record.input(Role::Periods, periods);
    // The fraction is rounded to single precision first, so 1 + rate is built from the rounded
    // rate.
    const float rate = FractionInSingle(ratePercent);
    record.note(Role::RateFraction, rate);
    const double base = record.note(Role::OnePlusRate, 1.0 + rate);
    // Discounting uses the same power with the exponent negated, (1 + i)^−n.
    const double exponent = future ? periods : -static_cast<double>(periods);
    // Where HasRealPower finds no real value for base^exponent, the failure carries both numbers
    // so the working can show them.
    if (!HasRealPower(base, exponent)) {
        computed.outcome =
            record.fail(Reason::InputOutOfRange, {WhyNoResult::PowerHasNoValue, {base, exponent}});
        return computed;
    }
    const float factor =
        future ? FutureValue(rate, periods, 1.0f) : PresentValue(rate, periods, 1.0f);
    if (factor == 0.0f && base != 0.0) {
        computed.outcome =
            record.fail(Reason::ResultOutOfRange, {WhyNoResult::FactorTooSmall, {exponent}});
        return computed;
    }
    computed.outcome = record.finish(factor);
    // The curve is drawn from the double-precision base, so it may differ slightly from the
    // single-precision answer that ChartOverPeriods marks at n.
    ChartOverPeriods(computed.working, periods, Role::Answer,
                     [&](double t) { return std::pow(base, future ? t : -t); });
    return computed;
}

} // namespace

// Simple interest goes to SimpleFactor; any other kind goes to CompoundFactor.
Computed SingleSumFutureFactor(Interest interest, float ratePercent, float periods) {
    return interest == Interest::Simple ? SimpleFactor(true, ratePercent, periods)
                                        : CompoundFactor(true, ratePercent, periods);
}

Computed SingleSumPresentFactor(Interest interest, float ratePercent, float periods) {
    return interest == Interest::Simple ? SimpleFactor(false, ratePercent, periods)
                                        : CompoundFactor(false, ratePercent, periods);
}

} // namespace calc
