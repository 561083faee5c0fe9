#include "calc/SingleSumRate.h"

#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

Outcome SingleSumRate(float periods, float presentValue, float futureValue, Working* working) {
    Recorder record(working);
    record.describe([&](Working& w) {
        w.title = "一次性收付款项求折现率";
        w.formula = "i = (FV / PV)^(1/n) − 1";
        w.inputs = {
            {"期数 n", periods, "期"}, {"现值 PV", presentValue, ""}, {"终值 FV", futureValue, ""}};
        w.resultName = "折现率 i";
        w.resultUnit.assign(1, '%'); // not = "%": GCC 12 warns falsely (-Wrestrict)
    });
    if (presentValue == 0.0f)
        return record.fail(Reason::InputOutOfRange, [] { return "现值 PV = 0，FV / PV 没有值。"; });
    if (periods == 0.0f)
        return record.fail(Reason::InputOutOfRange, [] { return "期数 n = 0，1 / n 没有值。"; });
    const double quotient = record.note("FV / PV", static_cast<double>(futureValue) /
                                                       static_cast<double>(presentValue));
    const double exponent = record.note("1 / n", 1.0 / static_cast<double>(periods));
    if (!HasRealPower(quotient, exponent))
        return record.fail(Reason::InputOutOfRange, [&] {
            return "FV / PV = " + WrittenComputed(quotient) +
                   " 的 1/n = " + WrittenComputed(exponent) + " 次幂没有实数值。";
        });
    const double growth = record.note("(FV / PV)^(1/n)", std::pow(quotient, exponent));
    const Outcome outcome = record.finish(100.0 * (growth - 1.0));
    // The present value growing at the rate found, over the periods 0 … n: it ends at FV.
    record.chart([&](Working& w) {
        const double pv = presentValue, i = growth - 1.0;
        ChartOverPeriods(w, periods, "金额", [&](double t) { return pv * std::pow(1.0 + i, t); });
        w.chart.reading = ChartPoint{periods, futureValue};
        w.chart.target = futureValue;
    });
    return outcome;
}

} // namespace calc
