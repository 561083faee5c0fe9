#include "calc/SingleSumFactors.h"

#include "calc/Compounding.h"
#include "calc/Percent.h"
#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

namespace {

// 1 + r × n / 100, evaluated in this order in double precision.
double SimpleGrowth(float ratePercent, double periods) {
    return static_cast<double>(ratePercent) * periods / 100.0 + 1.0;
}

void Describe(Recorder& record, const char* title, const char* formula, const char* resultName,
              float ratePercent, float periods) {
    record.describe([&](Working& w) {
        w.title = title;
        w.formula = formula;
        w.inputs = {{"利率 r", ratePercent, "%/期"}, {"期数 n", periods, "期"}};
        w.resultName = resultName;
    });
}

Outcome SimpleFactor(bool future, float ratePercent, float periods, Working* working) {
    Recorder record(working);
    Describe(record, future ? "单利终值系数" : "单利现值系数",
             future ? "单利终值系数 = 1 + i × n" : "单利现值系数 = 1 / (1 + i × n)", "系数",
             ratePercent, periods);
    record.note("i = r / 100", FractionInDouble(ratePercent));
    const auto factorAt = [&](double t) {
        const double growth = SimpleGrowth(ratePercent, t);
        return future ? growth : (growth == 0.0 ? NAN : 1.0 / growth);
    };
    const double growth = record.note("1 + i × n", SimpleGrowth(ratePercent, periods));
    if (!future && growth == 0.0)
        return record.fail(Reason::InputOutOfRange, [] { return "1 + i × n = 0，不能作除数。"; });
    const Outcome outcome = record.finish(future ? growth : 1.0 / growth);
    record.chart([&](Working& w) { ChartOverPeriods(w, periods, "系数", factorAt); });
    return outcome;
}

// (1 + i)^(±n) through FutureValue or PresentValue, rounded to single precision there. Only a
// zero base gives a true 0; from any other base a 0 is a factor too small to hold.
Outcome CompoundFactor(bool future, float ratePercent, float periods, Working* working) {
    Recorder record(working);
    Describe(record, future ? "复利终值系数" : "复利现值系数",
             future ? "(F/P, i, n) = (1 + i)^n" : "(P/F, i, n) = (1 + i)^−n",
             future ? "(F/P, i, n)" : "(P/F, i, n)", ratePercent, periods);
    const float rate = FractionInSingle(ratePercent);
    record.note("i = r / 100", rate);
    const double base = record.note("1 + i", 1.0 + rate);
    const double exponent = future ? periods : -static_cast<double>(periods);
    if (!HasRealPower(base, exponent))
        return record.fail(Reason::InputOutOfRange, [&] {
            return "底数 1 + i = " + WrittenComputed(base) + " 的 " + WrittenComputed(exponent) +
                   " 次幂没有实数值（负底数只能取整数次幂，0 不能取负数次幂）。";
        });
    const float factor =
        future ? FutureValue(rate, periods, 1.0f) : PresentValue(rate, periods, 1.0f);
    if (factor == 0.0f && base != 0.0)
        return record.fail(Reason::ResultOutOfRange, [&] {
            return "(1 + i)^(" + WrittenComputed(exponent) + ") 小于单精度能表示的最小正数。";
        });
    const Outcome outcome = record.finish(factor);
    record.chart([&](Working& w) {
        ChartOverPeriods(w, periods, w.resultName,
                         [&](double t) { return std::pow(base, future ? t : -t); });
    });
    return outcome;
}

} // namespace

Outcome SingleSumFutureFactor(Interest interest, float ratePercent, float periods,
                              Working* working) {
    return interest == Interest::Simple ? SimpleFactor(true, ratePercent, periods, working)
                                        : CompoundFactor(true, ratePercent, periods, working);
}

Outcome SingleSumPresentFactor(Interest interest, float ratePercent, float periods,
                               Working* working) {
    return interest == Interest::Simple ? SimpleFactor(false, ratePercent, periods, working)
                                        : CompoundFactor(false, ratePercent, periods, working);
}

} // namespace calc
