#include "calc/AnnuityFactors.h"

#include "calc/Percent.h"
#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace calc {

namespace {

// An annuity factor: what it computes, the powers of 1 + i its formula takes (their
// exponents given by the periods), and the formula of i and those powers.
struct AnnuityFormula {
    Computation computation;
    std::function<std::vector<double>(double n)> exponents;
    std::function<double(double i, const std::vector<double>& powers)> factor;
};

// i and the powers of 1 + i at the periods of the press.
struct Powers {
    double i = 0.0;
    std::vector<double> powers;
};

// Notes i, 1 + i and each power that has a real value. A zero rate (the division by i) or a
// power without a real value ends the computation: failed holds why.
std::optional<Powers> NotePowers(const AnnuityFormula& formula, float ratePercent, float periods,
                                 Recorder& record, Outcome& failed) {
    Powers p;
    p.i = record.note(Role::RateFraction, FractionInDouble(ratePercent));
    const double base = record.note(Role::OnePlusRate, 1.0 + p.i);
    std::optional<double> withoutValue;
    for (double exponent : formula.exponents(periods)) {
        if (!HasRealPower(base, exponent)) {
            withoutValue = withoutValue.value_or(exponent);
            p.powers.push_back(NAN);
            continue;
        }
        p.powers.push_back(
            record.note(Role::PowerOfOnePlusRate, std::pow(base, exponent), exponent));
    }
    if (p.i == 0.0) {
        failed = record.fail(Reason::InputOutOfRange, {WhyNoResult::ZeroRateDivides, {}});
        return std::nullopt;
    }
    if (withoutValue) {
        failed = record.fail(Reason::InputOutOfRange,
                             {WhyNoResult::PowerHasNoValue, {base, *withoutValue}});
        return std::nullopt;
    }
    return p;
}

// The factor over the periods 0 … n, the answer marked.
void ChartAnnuity(Working& working, const AnnuityFormula& formula, double i, float periods) {
    ChartOverPeriods(working, periods, Role::Answer, [&](double t) {
        std::vector<double> powers;
        for (double exponent : formula.exponents(t))
            powers.push_back(std::pow(1.0 + i, exponent));
        return formula.factor(i, powers);
    });
}

Computed Annuity(const AnnuityFormula& formula, float ratePercent, float periods) {
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, formula.computation);
    record.input(Role::Rate, ratePercent);
    record.input(Role::Periods, periods);
    const std::optional<Powers> p =
        NotePowers(formula, ratePercent, periods, record, computed.outcome);
    if (!p)
        return computed;
    computed.outcome = record.finish(formula.factor(p->i, p->powers));
    ChartAnnuity(computed.working, formula, p->i, periods);
    return computed;
}

const AnnuityFormula kOrdinaryFuture{
    Computation::OrdinaryAnnuityFutureFactor, [](double n) { return std::vector<double>{n}; },
    [](double i, const std::vector<double>& p) { return (p[0] - 1.0) / i; }};

const AnnuityFormula kDueFuture{
    Computation::AnnuityDueFutureFactor, [](double n) { return std::vector<double>{n + 1.0}; },
    [](double i, const std::vector<double>& p) { return (p[0] - 1.0) / i - 1.0; }};

const AnnuityFormula kOrdinaryPresent{
    Computation::OrdinaryAnnuityPresentFactor, [](double n) { return std::vector<double>{-n}; },
    [](double i, const std::vector<double>& p) { return (1.0 - p[0]) / i; }};

const AnnuityFormula kDuePresent{
    Computation::AnnuityDuePresentFactor, [](double n) { return std::vector<double>{-n + 1.0}; },
    [](double i, const std::vector<double>& p) { return (1.0 - p[0]) / i + 1.0; }};

// (P/A, i, n) × (P/F, i, m), the annuity part and the discount part apart.
double DeferredAnnuityPart(double i, const std::vector<double>& p) {
    return (1.0 - p[0]) / i;
}

} // namespace

Computed OrdinaryAnnuityFutureFactor(float ratePercent, float periods) {
    return Annuity(kOrdinaryFuture, ratePercent, periods);
}

Computed AnnuityDueFutureFactor(float ratePercent, float periods) {
    return Annuity(kDueFuture, ratePercent, periods);
}

Computed OrdinaryAnnuityPresentFactor(float ratePercent, float periods) {
    return Annuity(kOrdinaryPresent, ratePercent, periods);
}

Computed AnnuityDuePresentFactor(float ratePercent, float periods) {
    return Annuity(kDuePresent, ratePercent, periods);
}

Computed PerpetuityPresentFactor(float ratePercent) {
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, Computation::PerpetuityPresentFactor);
    record.input(Role::Rate, ratePercent);
    if (ratePercent == 0.0f) {
        computed.outcome =
            record.fail(Reason::InputOutOfRange, {WhyNoResult::PerpetuityAtZero, {}});
        return computed;
    }
    computed.outcome = record.finish(100.0 / ratePercent);
    // Over the rate: from half the rate to twice it, the answer in the middle.
    Working& w = computed.working;
    if (w.result) {
        const double r = ratePercent;
        w.chart.xAxis = Role::Rate;
        w.chart.yAxis = Role::Answer;
        w.chart.curve = SampleCurve(r / 2.0, r * 2.0, [](double x) { return 100.0 / x; });
        w.chart.reading = ChartPoint{r, *w.result};
    }
    return computed;
}

Computed DeferredAnnuityPresentFactor(float ratePercent, float periods, float deferredPeriods) {
    const double m = deferredPeriods;
    const AnnuityFormula formula{
        Computation::DeferredAnnuityPresentFactor,
        [m](double n) {
            return std::vector<double>{-n, -m};
        },
        [](double i, const std::vector<double>& p) { return DeferredAnnuityPart(i, p) * p[1]; }};
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, formula.computation);
    record.input(Role::Rate, ratePercent);
    record.input(Role::Periods, periods);
    record.input(Role::DeferredPeriods, deferredPeriods);
    const std::optional<Powers> p =
        NotePowers(formula, ratePercent, periods, record, computed.outcome);
    if (!p)
        return computed;
    // No periods of payment leave nothing to discount, however far the deferral.
    if (periods == 0.0f) {
        computed.outcome = record.finish(0.0, 0.0f);
        ChartAnnuity(computed.working, formula, p->i, periods);
        return computed;
    }
    const double annuity = DeferredAnnuityPart(p->i, p->powers);
    const double discount = p->powers[1];
    // Either part beyond double range, or a discount that vanished, leaves the product
    // without a value single precision could show.
    if (!std::isfinite(annuity) || !std::isfinite(discount) || discount == 0.0) {
        computed.outcome = record.fail(Reason::ResultOutOfRange, {WhyNoResult::DeferredParts, {}});
        return computed;
    }
    computed.outcome = record.finish(annuity * discount);
    ChartAnnuity(computed.working, formula, p->i, periods);
    return computed;
}

} // namespace calc
