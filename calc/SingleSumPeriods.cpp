#include "calc/SingleSumPeriods.h"

#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

namespace {

void RecordPeriods(Working& working, float ratePercent, float presentValue, float futureValue,
                   double base, const Outcome& outcome) {
    working.title = "一次性收付款项求期数";
    working.formula = "n = ln(FV / PV) / ln(1 + i) = (ln FV − ln PV) / ln(1 + i)";
    working.inputs = {{"终值 FV", futureValue, ""},
                      {"现值 PV", presentValue, ""},
                      {"利率 r", ratePercent, "%/期"}};
    working.resultName = "期数 n";
    working.resultUnit = "期";
    working.intermediates = {{"1 + i = 1 + r / 100", base, ""}};
    std::string why;
    if (presentValue <= 0.0f)
        why = "现值 PV = " + HeldText(presentValue) + " 不是正数，没有对数。";
    else if (futureValue <= 0.0f)
        why = "终值 FV = " + HeldText(futureValue) + " 不是正数，没有对数。";
    else if (base <= 0.0)
        why = "1 + i = " + ComputedText(base) + " 不是正数，没有对数。";
    else if (std::log(base) == 0.0)
        why = "利率太小，1 + i 在双精度下等于 1，ln(1 + i) = 0 不能作除数。";
    if (!why.empty()) {
        RecordOutcome(working, outcome, NAN, why);
        return;
    }
    const double lnPresent = std::log(static_cast<double>(presentValue));
    const double lnBase = std::log(base);
    const double lnFuture = std::log(static_cast<double>(futureValue));
    working.intermediates.push_back({"ln PV", lnPresent, ""});
    working.intermediates.push_back({"ln(1 + i)", lnBase, ""});
    working.intermediates.push_back({"ln FV", lnFuture, ""});
    const double n = (lnFuture - lnPresent) / lnBase;
    RecordOutcome(working, outcome, n, "");
    // The present value growing over the periods 0 … n: it reaches FV at the answer.
    const double pv = presentValue;
    ChartOverPeriods(working, n, "金额", [&](double t) { return pv * std::pow(base, t); });
    working.chart.target = futureValue;
    if (working.result)
        working.chart.reading = ChartPoint{n, futureValue};
}

} // namespace

Outcome SingleSumPeriods(float ratePercent, float presentValue, float futureValue,
                         Working* working) {
    const double base = 1.0 + static_cast<double>(ratePercent) / 100.0;
    const Outcome outcome = [&]() -> Outcome {
        if (presentValue <= 0.0f || base <= 0.0 || futureValue <= 0.0f)
            return Reason::InputOutOfRange;
        const double lnPresent = std::log(static_cast<double>(presentValue));
        const double lnBase = std::log(base);
        const double lnFuture = std::log(static_cast<double>(futureValue));
        if (lnBase == 0.0)
            return Reason::InputOutOfRange;
        return SingleResult((lnFuture - lnPresent) / lnBase);
    }();
    if (working)
        RecordPeriods(*working, ratePercent, presentValue, futureValue, base, outcome);
    return outcome;
}

} // namespace calc
