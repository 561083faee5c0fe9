#include "calc/SeriesPeriods.h"

#include "calc/Compounding.h"
#include "calc/ExactSeriesPeriods.h"
#include "calc/Percent.h"
#include "calc/SearchWorking.h"
#include "calc/StepSearch.h"
#include "calc/WorkingWriter.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace calc {

namespace {

// The periods of payments that accumulate to a future value, or that a present value buys.
enum class Series { Future, Present };

SeriesTarget TargetOf(Series series) {
    return series == Series::Future ? SeriesTarget::FutureValue : SeriesTarget::PresentValue;
}

// The value of k payments of 1 at rate a per period: a single-precision running sum from
// 0 that takes its terms in ascending order and is rounded after each addition. The
// search asks for the steps in ascending order, so the sum of the step after the last one
// is carried forward by one term; any other step is summed afresh. Both give the same
// value, with one power per step on the way up.
class SeriesSum {
  public:
    SeriesSum(Series series, float rate) : series_(series), rate_(rate) {}

    float operator()(std::int16_t k) {
        if (k != step_ + 1) {
            step_ = 0;
            sum_ = 0.0f;
        }
        while (step_ < k) {
            ++step_;
            sum_ = static_cast<float>(static_cast<double>(sum_) + termOf(step_));
        }
        return sum_;
    }

  private:
    // The term step k adds: (1 + a)^(k − 1) for the last of k payments when they are
    // accumulated, (1 + a)^(−k) for the k-th payment when it is discounted.
    float termOf(int k) const {
        if (series_ == Series::Future)
            return FutureValue(rate_, static_cast<float>(k - 1), 1.0f);
        return PresentValue(rate_, static_cast<float>(k), 1.0f);
    }

    Series series_;
    float rate_;
    int step_ = 0;
    float sum_ = 0.0f;
};

// The number of periods of the same equation in double precision, at any real n:
// [(1 + i)^n − 1] / i accumulated, [1 − (1 + i)^−n] / i discounted; n itself at i = 0.
double SeriesValue(Series series, double i, double n) {
    if (i == 0.0)
        return n;
    const double growth = std::log1p(i);
    if (series == Series::Future)
        return std::expm1(n * growth) / i;
    return -std::expm1(-n * growth) / i;
}

void DescribeSearch(Working& working, Series series, double ratePercent, double amount,
                    double value) {
    const bool future = series == Series::Future;
    working.title = future ? "等额系列求期数（根据终值）" : "等额系列求期数（根据现值）";
    working.formula = future ? "FV / A = Σ (1 + i)^j (j = 0 … n − 1) = [(1 + i)^n − 1] / i"
                             : "PV / A = Σ (1 + i)^−j (j = 1 … n) = [1 − (1 + i)^−n] / i";
    working.inputs = {{"利率 r", ratePercent, "%/期"},
                      {"每期金额 A", amount, ""},
                      {future ? "终值 FV" : "现值 PV", value, ""}};
}

// n = ln(1 + FV·i/A) / ln(1 + i), or n = −ln(1 − PV·i/A) / ln(1 + i), where the logarithms
// have real values; otherwise the words why they have none.
void RecordClosedForm(Working& working, Series series, double i, double target) {
    const bool future = series == Series::Future;
    working.closedFormula =
        future ? "n = ln(1 + FV·i/A) / ln(1 + i)" : "n = −ln(1 − PV·i/A) / ln(1 + i)";
    if (i == 0.0) {
        working.closedFormula += "；i = 0 时 n = " + std::string(future ? "FV / A" : "PV / A");
        working.closedForm = Quantity{"期数 n（公式解）", target, "期"};
        return;
    }
    const double argument = future ? 1.0 + target * i : 1.0 - target * i;
    if (argument <= 0.0 || !(1.0 + i > 0.0)) {
        const std::string why =
            std::string(argument <= 0.0 ? (future ? "1 + FV·i/A = " : "1 − PV·i/A = ")
                                        : "1 + i = ") +
            ComputedText(argument <= 0.0 ? argument : 1.0 + i) +
            " 不是正数，对数没有实数值：方程没有实数解。";
        working.closedFormula += "：" + why;
        return;
    }
    const double n = (future ? std::log1p(target * i) : -std::log1p(-target * i)) / std::log1p(i);
    working.closedForm = Quantity{"期数 n（公式解）", n, "期"};
}

SearchSetting PeriodSetting(Series series, double ratePercent, float target, double exactTarget) {
    const bool future = series == Series::Future;
    const double i = ratePercent / 100.0;
    SearchSetting setting;
    setting.firstStep = 1;
    setting.target = target;
    setting.test = StopTest::AtLeast;
    setting.stepName = "期数 n";
    setting.stepUnit = "期";
    setting.sumName = future ? "FV / A" : "PV / A";
    setting.value = [series, i](double n) { return SeriesValue(series, i, n); };
    setting.exactTarget = exactTarget;
    setting.lowest = -std::numeric_limits<double>::infinity();
    return setting;
}

Outcome SearchPeriods(Series series, const Typed<double>& typedRate,
                      const Typed<double>& typedAmount, const Typed<double>& typedValue,
                      Working* working) {
    const double ratePercent = typedRate.value, amount = typedAmount.value,
                 value = typedValue.value;
    if (working) {
        DescribeSearch(*working, series, ratePercent, amount, value);
        working->exact = ExactSeriesPeriods(TargetOf(series), typedRate.typed, typedAmount.typed,
                                            typedValue.typed);
    }
    const auto reject = [&](Reason reason, const std::string& why) {
        if (working)
            working->why = why;
        return Outcome(reason);
    };
    if (amount == 0.0)
        return reject(Reason::InputOutOfRange, "每期金额 A = 0，不能作除数。");
    const double quotient = value / amount;
    const float target = static_cast<float>(quotient);
    const float heldRate = static_cast<float>(ratePercent);
    if (!std::isfinite(target) || !std::isfinite(heldRate))
        return reject(Reason::InputOutOfRange,
                      "目标 T 或利率 r 超出单精度能表示的范围（约 3.4E+38）。");
    const float rate = FractionInSingle(heldRate);
    if (working)
        working->intermediates = {{"T = 目标 / A（单精度）", target, ""},
                                  {"a = r / 100（单精度）", rate, ""}};
    // Discounting at −100 % raises 0 to a negative power.
    if (series == Series::Present && 1.0 + static_cast<double>(rate) == 0.0)
        return reject(Reason::InputOutOfRange, "利率 r = −100 %：1 + a = 0，0 的负数次幂没有值。");
    if (quotient < 0.0)
        return reject(Reason::NoResultInRange,
                      "目标 T = " + ComputedText(quotient) +
                          " 是负数：各期之和从 0 开始，搜索找不到达到它的期数。");
    SeriesSum sum(series, rate);
    if (!working)
        return StepSearch(1, target, StopTest::AtLeast, sum);
    RecordClosedForm(*working, series, ratePercent / 100.0, quotient);
    return RecordedStepSearch(PeriodSetting(series, ratePercent, target, quotient), sum, *working);
}

} // namespace

Outcome SeriesPeriodsFromFutureValue(const Typed<double>& ratePercent, const Typed<double>& amount,
                                     const Typed<double>& futureValue, Working* working) {
    return SearchPeriods(Series::Future, ratePercent, amount, futureValue, working);
}

Outcome SeriesPeriodsFromPresentValue(const Typed<double>& ratePercent, const Typed<double>& amount,
                                      const Typed<double>& presentValue, Working* working) {
    return SearchPeriods(Series::Present, ratePercent, amount, presentValue, working);
}

} // namespace calc
