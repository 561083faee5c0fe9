#include "calc/ContinuousFactors.h"

#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

namespace {

// e^exponent is never 0: a 0 from the exponential is a factor too small to hold.
Outcome ExponentialFactor(double exponent) {
    const double factor = std::exp(exponent);
    if (factor == 0.0)
        return Reason::ResultOutOfRange;
    return SingleResult(factor);
}

void RecordExponential(Working& working, bool future, float rate, float periods, double exponent,
                       const Outcome& outcome) {
    working.title = future ? "连续复利终值系数" : "连续复利现值系数";
    working.formula = future ? "连续复利终值系数 = e^(r × n)" : "连续复利现值系数 = e^(−r × n)";
    working.inputs = {{"利率 r（按输入值使用）", rate, ""}, {"期数 n", periods, "期"}};
    working.intermediates = {{future ? "r × n" : "−r × n", exponent, ""}};
    working.resultName = future ? "e^(r × n)" : "e^(−r × n)";
    const double factor = std::exp(exponent);
    RecordOutcome(working, outcome, factor,
                  factor == 0.0 ? "e^" + ComputedText(exponent) + " 小到双精度也只能表示为 0。"
                                : "");
    const double r = future ? static_cast<double>(rate) : -static_cast<double>(rate);
    ChartOverPeriods(working, periods, working.resultName,
                     [r](double t) { return std::exp(r * t); });
}

} // namespace

Outcome ContinuousFutureFactor(float rate, float periods, Working* working) {
    const double exponent = static_cast<double>(rate) * periods;
    const Outcome outcome = ExponentialFactor(exponent);
    if (working)
        RecordExponential(*working, true, rate, periods, exponent, outcome);
    return outcome;
}

Outcome ContinuousPresentFactor(float rate, float periods, Working* working) {
    const double exponent = static_cast<double>(-rate) * periods;
    const Outcome outcome = ExponentialFactor(exponent);
    if (working)
        RecordExponential(*working, false, rate, periods, exponent, outcome);
    return outcome;
}

} // namespace calc
