#include "calc/SingleSumFactors.h"

#include "calc/Compounding.h"
#include "calc/Percent.h"
#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

namespace {

// 1 + r × n / 100, evaluated in this order in double precision.
double SimpleGrowth(float ratePercent, float periods) {
    return static_cast<double>(ratePercent) * periods / 100.0 + 1.0;
}

// A power of 1 + rate that FutureValue or PresentValue rounded to single precision. Only a
// zero base gives a true 0; from any other base a 0 is a factor too small to hold.
Outcome CompoundResult(double base, float factor) {
    if (factor == 0.0f && base != 0.0)
        return Reason::ResultOutOfRange;
    return SingleResult(factor);
}

// What both factors write down before their own formula.
void RecordInputs(Working& working, Interest interest, float ratePercent, float periods) {
    working.inputs = {{"利率 r", ratePercent, "%/期"}, {"期数 n", periods, "期"}};
    if (interest == Interest::Simple)
        working.intermediates = {{"i = r / 100", FractionInDouble(ratePercent), ""}};
    else
        working.intermediates = {{"i = r / 100（单精度）", FractionInSingle(ratePercent), ""},
                                 {"1 + i", 1.0 + FractionInSingle(ratePercent), ""}};
}

std::string PowerWhy(double base, double exponent) {
    return "底数 1 + i = " + ComputedText(base) + " 的 " + ComputedText(exponent) +
           " 次幂没有实数值（负底数只能取整数次幂，0 不能取负数次幂）。";
}

void RecordSimple(Working& working, bool future, float ratePercent, float periods,
                  const Outcome& outcome, double value) {
    working.title = future ? "单利终值系数" : "单利现值系数";
    working.formula = future ? "单利终值系数 = 1 + i × n" : "单利现值系数 = 1 / (1 + i × n)";
    RecordInputs(working, Interest::Simple, ratePercent, periods);
    const double growth = SimpleGrowth(ratePercent, periods);
    working.intermediates.push_back({"1 + i × n", growth, ""});
    working.resultName = "系数";
    RecordOutcome(working, outcome, value,
                  !future && growth == 0.0 ? "1 + i × n = 0，不能作除数。" : "");
    const double i = FractionInDouble(ratePercent);
    ChartOverPeriods(working, periods, "系数", [&](double t) {
        const double g = 1.0 + i * t;
        return future ? g : (g == 0.0 ? NAN : 1.0 / g);
    });
}

void RecordCompound(Working& working, bool future, float ratePercent, float periods,
                    const Outcome& outcome, float factor) {
    working.title = future ? "复利终值系数" : "复利现值系数";
    working.formula = future ? "(F/P, i, n) = (1 + i)^n" : "(P/F, i, n) = (1 + i)^−n";
    RecordInputs(working, Interest::Compound, ratePercent, periods);
    working.resultName = future ? "(F/P, i, n)" : "(P/F, i, n)";
    const double base = 1.0 + FractionInSingle(ratePercent);
    const double exponent = future ? periods : -static_cast<double>(periods);
    std::string why;
    if (!HasRealPower(base, exponent))
        why = PowerWhy(base, exponent);
    else if (factor == 0.0f && base != 0.0)
        why = "(1 + i)^(" + ComputedText(exponent) + ") 小于单精度能表示的最小正数。";
    RecordOutcome(working, outcome, factor, why);
    ChartOverPeriods(working, periods, working.resultName,
                     [&](double t) { return std::pow(base, future ? t : -t); });
}

} // namespace

Outcome SingleSumFutureFactor(Interest interest, float ratePercent, float periods,
                              Working* working) {
    if (interest == Interest::Simple) {
        const double growth = SimpleGrowth(ratePercent, periods);
        const Outcome outcome = SingleResult(growth);
        if (working)
            RecordSimple(*working, true, ratePercent, periods, outcome, growth);
        return outcome;
    }
    const float rate = FractionInSingle(ratePercent);
    const double base = 1.0 + rate;
    if (!HasRealPower(base, periods)) {
        if (working)
            RecordCompound(*working, true, ratePercent, periods, Reason::InputOutOfRange, NAN);
        return Reason::InputOutOfRange;
    }
    const float factor = FutureValue(rate, periods, 1.0f);
    const Outcome outcome = CompoundResult(base, factor);
    if (working)
        RecordCompound(*working, true, ratePercent, periods, outcome, factor);
    return outcome;
}

Outcome SingleSumPresentFactor(Interest interest, float ratePercent, float periods,
                               Working* working) {
    if (interest == Interest::Simple) {
        const double growth = SimpleGrowth(ratePercent, periods);
        const Outcome outcome =
            growth == 0.0 ? Outcome(Reason::InputOutOfRange) : SingleResult(1.0 / growth);
        if (working)
            RecordSimple(*working, false, ratePercent, periods, outcome,
                         growth == 0.0 ? NAN : 1.0 / growth);
        return outcome;
    }
    const float rate = FractionInSingle(ratePercent);
    const double base = 1.0 + rate;
    if (!HasRealPower(base, -static_cast<double>(periods))) {
        if (working)
            RecordCompound(*working, false, ratePercent, periods, Reason::InputOutOfRange, NAN);
        return Reason::InputOutOfRange;
    }
    const float factor = PresentValue(rate, periods, 1.0f);
    const Outcome outcome = CompoundResult(base, factor);
    if (working)
        RecordCompound(*working, false, ratePercent, periods, outcome, factor);
    return outcome;
}

} // namespace calc
