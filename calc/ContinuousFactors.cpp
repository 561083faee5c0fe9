#include "calc/ContinuousFactors.h"

#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

namespace {

// e^(±r × n): never 0, so a 0 from the exponential is a factor too small to hold.
Outcome ExponentialFactor(bool future, float rate, float periods, Working* working) {
    Recorder record(working);
    record.describe([&](Working& w) {
        w.title = future ? "连续复利终值系数" : "连续复利现值系数";
        w.formula = future ? "连续复利终值系数 = e^(r × n)" : "连续复利现值系数 = e^(−r × n)";
        w.inputs = {{"利率 r（按输入值使用）", rate, ""}, {"期数 n", periods, "期"}};
        w.resultName = future ? "e^(r × n)" : "e^(−r × n)";
    });
    const double exponent =
        record.note(future ? "r × n" : "−r × n", future ? static_cast<double>(rate) * periods
                                                        : static_cast<double>(-rate) * periods);
    const double factor = std::exp(exponent);
    if (factor == 0.0)
        return record.fail(Reason::ResultOutOfRange, [&] {
            return "e^" + WrittenComputed(exponent) + " 小到双精度也只能表示为 0。";
        });
    const Outcome outcome = record.finish(factor);
    record.chart([&](Working& w) {
        const double r = future ? static_cast<double>(rate) : -static_cast<double>(rate);
        ChartOverPeriods(w, periods, w.resultName, [r](double t) { return std::exp(r * t); });
    });
    return outcome;
}

} // namespace

Outcome ContinuousFutureFactor(float rate, float periods, Working* working) {
    return ExponentialFactor(true, rate, periods, working);
}

Outcome ContinuousPresentFactor(float rate, float periods, Working* working) {
    return ExponentialFactor(false, rate, periods, working);
}

} // namespace calc
