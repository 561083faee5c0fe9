#include "calc/SingleSumPeriods.h"

#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

Outcome SingleSumPeriods(float ratePercent, float presentValue, float futureValue,
                         Working* working) {
    Recorder record(working);
    record.describe([&](Working& w) {
        w.title = "一次性收付款项求期数";
        w.formula = "n = ln(FV / PV) / ln(1 + i) = (ln FV − ln PV) / ln(1 + i)";
        w.inputs = {{"终值 FV", futureValue, ""},
                    {"现值 PV", presentValue, ""},
                    {"利率 r", ratePercent, "%/期"}};
        w.resultName = "期数 n";
        w.resultUnit = "期";
    });
    const double base =
        record.note("1 + i = 1 + r / 100", 1.0 + static_cast<double>(ratePercent) / 100.0);
    if (presentValue <= 0.0f)
        return record.fail(Reason::InputOutOfRange, [&] {
            return "现值 PV = " + WrittenHeld(presentValue) + " 不是正数，没有对数。";
        });
    if (futureValue <= 0.0f)
        return record.fail(Reason::InputOutOfRange, [&] {
            return "终值 FV = " + WrittenHeld(futureValue) + " 不是正数，没有对数。";
        });
    if (base <= 0.0)
        return record.fail(Reason::InputOutOfRange, [&] {
            return "1 + i = " + WrittenComputed(base) + " 不是正数，没有对数。";
        });
    const double lnPresent = std::log(static_cast<double>(presentValue));
    const double lnBase = std::log(base);
    const double lnFuture = std::log(static_cast<double>(futureValue));
    if (lnBase == 0.0)
        return record.fail(Reason::InputOutOfRange, [] {
            return "利率太小，1 + i 在双精度下等于 1，ln(1 + i) = 0 不能作除数。";
        });
    record.note("ln PV", lnPresent);
    record.note("ln(1 + i)", lnBase);
    record.note("ln FV", lnFuture);
    const double n = (lnFuture - lnPresent) / lnBase;
    const Outcome outcome = record.finish(n);
    // The present value growing over the periods 0 … n: it reaches FV at the answer.
    record.chart([&](Working& w) {
        const double pv = presentValue;
        ChartOverPeriods(w, n, "金额", [&](double t) { return pv * std::pow(base, t); });
        w.chart.target = futureValue;
        w.chart.reading = ChartPoint{n, futureValue};
    });
    return outcome;
}

} // namespace calc
