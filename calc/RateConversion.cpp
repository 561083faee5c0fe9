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
void ChartOverRate(Working& working, double rate, const char* xLabel, const char* yLabel,
                   Conversion&& convert) {
    working.chart.xLabel = xLabel;
    working.chart.yLabel = yLabel;
    working.chart.curve =
        SampleCurve(std::fmin(0.0, 2.0 * rate), std::fmax(0.0, 2.0 * rate), convert);
    working.chart.reading = ChartPoint{rate, *working.result};
}

} // namespace

Outcome EffectiveAnnualRate(float nominalPercent, float periodsPerYear, Working* working) {
    const double m = periodsPerYear;
    Recorder record(working);
    record.describe([&](Working& w) {
        w.title = "有效年利率（根据名义利率）";
        w.formula = "i = (1 + j / m)^m − 1";
        w.inputs = {{"名义利率 j", nominalPercent, "%/期"}, {"每年复息次数 m", m, "次"}};
        w.resultName = "有效年利率 i";
        w.resultUnit = "%/年";
    });
    if (m == 0.0)
        return record.fail(Reason::InputOutOfRange,
                           [] { return "每年复息次数 m = 0，j / m 没有值。"; });
    const double base = PeriodicBase(nominalPercent, m);
    if (!HasRealPower(base, m))
        return record.fail(Reason::InputOutOfRange, [&] {
            return "底数 1 + j / m = " + WrittenComputed(base) + " 的 " + WrittenComputed(m) +
                   " 次幂没有实数值。";
        });
    record.note("1 + j / m", base);
    const double growth = record.note("(1 + j / m)^m", std::pow(base, m));
    const Outcome outcome = record.finish(EffectiveOfGrowth(growth));
    record.chart([&](Working& w) {
        ChartOverRate(w, nominalPercent, "名义利率 j (%/期)", "有效年利率 i (%/年)",
                      [m](double j) { return EffectiveOf(j, m); });
    });
    return outcome;
}

Outcome NominalRate(float effectivePercent, float periodsPerYear, Working* working) {
    const double m = periodsPerYear;
    Recorder record(working);
    record.describe([&](Working& w) {
        w.title = "名义利率（根据有效年利率）";
        w.formula = "j = m × [(1 + i)^(1/m) − 1]";
        w.inputs = {{"有效年利率 i", effectivePercent, "%/年"}, {"每年复息次数 m", m, "次"}};
        w.resultName = "名义利率 j";
        w.resultUnit = "%/期";
    });
    if (m == 0.0)
        return record.fail(Reason::InputOutOfRange,
                           [] { return "每年复息次数 m = 0，1 / m 没有值。"; });
    const double growth = static_cast<double>(effectivePercent) / 100.0 + 1.0;
    if (growth <= 0.0)
        return record.fail(Reason::InputOutOfRange, [&] {
            return "1 + i = " + WrittenComputed(growth) + " 不是正数，没有对数。";
        });
    record.note("1 + i", growth);
    const double periodic = record.note("(1 + i)^(1/m)", PeriodicGrowth(growth, m));
    const Outcome outcome = record.finish(NominalOfGrowth(periodic, m));
    record.chart([&](Working& w) {
        ChartOverRate(w, effectivePercent, "有效年利率 i (%/年)", "名义利率 j (%/期)",
                      [m](double e) { return NominalOf(e, m); });
    });
    return outcome;
}

} // namespace calc
