#include "calc/SingleSumRate.h"

#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

namespace {

void RecordRate(Working& working, float periods, float presentValue, float futureValue,
                const Outcome& outcome) {
    working.title = "一次性收付款项求利率";
    working.formula = "i = (FV / PV)^(1/n) − 1";
    working.inputs = {
        {"期数 n", periods, "期"}, {"现值 PV", presentValue, ""}, {"终值 FV", futureValue, ""}};
    working.resultName = "利率 i";
    working.resultUnit = "%/期";
    if (presentValue == 0.0f || periods == 0.0f) {
        RecordOutcome(working, outcome, NAN,
                      presentValue == 0.0f ? "现值 PV = 0，FV / PV 没有值。"
                                           : "期数 n = 0，1 / n 没有值。");
        return;
    }
    const double quotient = static_cast<double>(futureValue) / static_cast<double>(presentValue);
    const double exponent = 1.0 / static_cast<double>(periods);
    working.intermediates = {{"FV / PV", quotient, ""}, {"1 / n", exponent, ""}};
    if (!HasRealPower(quotient, exponent)) {
        RecordOutcome(working, outcome, NAN,
                      "FV / PV = " + ComputedText(quotient) +
                          " 的 1/n = " + ComputedText(exponent) + " 次幂没有实数值。");
        return;
    }
    const double growth = std::pow(quotient, exponent);
    working.intermediates.push_back({"(FV / PV)^(1/n)", growth, ""});
    RecordOutcome(working, outcome, 100.0 * (growth - 1.0), "");
    // The present value growing at the rate found, over the periods 0 … n: it ends at FV.
    const double i = growth - 1.0;
    const double pv = presentValue;
    ChartOverPeriods(working, periods, "金额", [&](double t) { return pv * std::pow(1.0 + i, t); });
    if (working.result)
        working.chart.reading = ChartPoint{periods, futureValue};
    working.chart.target = futureValue;
}

} // namespace

Outcome SingleSumRate(float periods, float presentValue, float futureValue, Working* working) {
    const Outcome outcome = [&]() -> Outcome {
        if (presentValue == 0.0f || periods == 0.0f)
            return Reason::InputOutOfRange;
        const double quotient =
            static_cast<double>(futureValue) / static_cast<double>(presentValue);
        const double exponent = 1.0 / static_cast<double>(periods);
        if (!HasRealPower(quotient, exponent))
            return Reason::InputOutOfRange;
        return SingleResult(100.0 * (std::pow(quotient, exponent) - 1.0));
    }();
    if (working)
        RecordRate(*working, periods, presentValue, futureValue, outcome);
    return outcome;
}

} // namespace calc
