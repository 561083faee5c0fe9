#include "calc/RateConversion.h"

#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

namespace {

// The effective rate in percent of a nominal rate in percent, m periods a year.
double EffectiveOf(double nominalPercent, double m) {
    return 100.0 * (std::pow(nominalPercent / 100.0 / m + 1.0, m) - 1.0);
}

// The nominal rate in percent of an effective rate in percent, m periods a year.
double NominalOf(double effectivePercent, double m) {
    return 100.0 * m * (std::exp(std::log(effectivePercent / 100.0 + 1.0) / m) - 1.0);
}

// Over the given rate: from 0 to twice it (or from twice it to 0), the answer marked.
template <class Conversion>
void ChartOverRate(Working& working, double rate, const char* xLabel, const char* yLabel,
                   Conversion&& convert) {
    working.chart.xLabel = xLabel;
    working.chart.yLabel = yLabel;
    working.chart.curve =
        SampleCurve(std::fmin(0.0, 2.0 * rate), std::fmax(0.0, 2.0 * rate), convert);
    if (working.result)
        working.chart.reading = ChartPoint{rate, *working.result};
}

// Why there is no effective rate, or nothing.
std::string EffectiveWhy(double m, double base) {
    if (m == 0.0)
        return "每年复利次数 m = 0，j / m 没有值。";
    if (!HasRealPower(base, m))
        return "底数 1 + j / m = " + ComputedText(base) + " 的 " + ComputedText(m) +
               " 次幂没有实数值。";
    return {};
}

// Why there is no nominal rate, or nothing.
std::string NominalWhy(double m, double growth) {
    if (m == 0.0)
        return "每年复利次数 m = 0，1 / m 没有值。";
    if (growth <= 0.0)
        return "1 + i = " + ComputedText(growth) + " 不是正数，没有对数。";
    return {};
}

} // namespace

Outcome EffectiveAnnualRate(float nominalPercent, float periodsPerYear, Working* working) {
    const double m = periodsPerYear;
    const double base = m == 0.0 ? 0.0 : static_cast<double>(nominalPercent) / 100.0 / m + 1.0;
    const Outcome outcome = [&]() -> Outcome {
        if (m == 0.0 || !HasRealPower(base, m))
            return Reason::InputOutOfRange;
        return SingleResult(100.0 * (std::pow(base, m) - 1.0));
    }();
    if (working) {
        working->title = "实际年利率（根据名义年利率）";
        working->formula = "i = (1 + j / m)^m − 1";
        working->inputs = {{"名义年利率 j", nominalPercent, "%"}, {"每年复利次数 m", m, "次"}};
        working->resultName = "实际年利率 i";
        working->resultUnit.assign(1, '%'); // not = "%": GCC 12 warns falsely (-Wrestrict)
        const std::string why = EffectiveWhy(m, base);
        if (why.empty())
            working->intermediates = {{"1 + j / m", base, ""},
                                      {"(1 + j / m)^m", std::pow(base, m), ""}};
        RecordOutcome(*working, outcome, why.empty() ? 100.0 * (std::pow(base, m) - 1.0) : NAN,
                      why);
        if (why.empty())
            ChartOverRate(*working, nominalPercent, "名义年利率 j (%)", "实际年利率 i (%)",
                          [m](double j) { return EffectiveOf(j, m); });
    }
    return outcome;
}

Outcome NominalRate(float effectivePercent, float periodsPerYear, Working* working) {
    const double m = periodsPerYear;
    const double growth = static_cast<double>(effectivePercent) / 100.0 + 1.0;
    const Outcome outcome = [&]() -> Outcome {
        if (m == 0.0 || growth <= 0.0)
            return Reason::InputOutOfRange;
        // The periodic growth factor stays in double precision up to the final product.
        const double x = std::exp(std::log(growth) / m);
        return SingleResult(100.0 * m * (x - 1.0));
    }();
    if (working) {
        working->title = "名义年利率（根据实际年利率）";
        working->formula = "j = m × [(1 + i)^(1/m) − 1]";
        working->inputs = {{"实际年利率 i", effectivePercent, "%"}, {"每年复利次数 m", m, "次"}};
        working->resultName = "名义年利率 j";
        working->resultUnit.assign(1, '%'); // not = "%": GCC 12 warns falsely (-Wrestrict)
        const std::string why = NominalWhy(m, growth);
        double value = NAN;
        if (why.empty()) {
            const double x = std::exp(std::log(growth) / m);
            working->intermediates = {{"1 + i", growth, ""}, {"(1 + i)^(1/m)", x, ""}};
            value = 100.0 * m * (x - 1.0);
        }
        RecordOutcome(*working, outcome, value, why);
        if (why.empty())
            ChartOverRate(*working, effectivePercent, "实际年利率 i (%)", "名义年利率 j (%)",
                          [m](double e) { return NominalOf(e, m); });
    }
    return outcome;
}

} // namespace calc
