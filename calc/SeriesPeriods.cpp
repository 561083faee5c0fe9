#include "calc/SeriesPeriods.h"

#include "calc/Compounding.h"
#include "calc/Percent.h"
#include "calc/SearchWorking.h"
#include "calc/SeriesValue.h"
#include "calc/StepSearch.h"
#include "calc/WorkingWriter.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace calc {

namespace {

// The value of k payments of 1 at rate a per period: a single-precision running sum from
// 0 that takes its terms in ascending order and is rounded after each addition. The
// search asks for the steps in ascending order, so the sum of the step after the last one
// is carried forward by one term; any other step is summed afresh. Both give the same
// value, with one power per step on the way up.
class SeriesSum {
  public:
    SeriesSum(SeriesTarget target, float rate) : target_(target), rate_(rate) {}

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
        if (target_ == SeriesTarget::FutureValue)
            return FutureValue(rate_, static_cast<float>(k - 1), 1.0f);
        return PresentValue(rate_, static_cast<float>(k), 1.0f);
    }

    SeriesTarget target_;
    float rate_;
    int step_ = 0;
    float sum_ = 0.0f;
};

void DescribeSearch(Working& working, SeriesTarget target, double ratePercent, double amount,
                    double value) {
    const bool future = target == SeriesTarget::FutureValue;
    working.title =
        future ? "等额系列求期数（根据终值，各期期末付款）" : "等额系列求期数（根据现值）";
    working.formula = future ? "FV / A = Σ (1 + i)^j (j = 0 … n − 1) = [(1 + i)^n − 1] / i"
                             : "PV / A = Σ (1 + i)^−j (j = 1 … n) = [1 − (1 + i)^−n] / i";
    working.inputs = {{"利率 r", ratePercent, "%/期"},
                      {"每期的金额 A", amount, ""},
                      {future ? "终值 FV" : "现值 PV", value, ""}};
}

SearchSetting PeriodSetting(const Scan& scan, SeriesTarget target, double ratePercent,
                            double exactTarget) {
    const double i = ratePercent / 100.0;
    SearchSetting setting;
    setting.scan = scan;
    setting.stepName = "期数 n";
    setting.symbol.assign(1, 'n'); // not = "n": GCC 12 warns falsely (-Wrestrict)
    setting.stepUnit = "期";
    setting.sumName = target == SeriesTarget::FutureValue ? "FV / A" : "PV / A";
    setting.value = [target, i](double n) { return PaymentsOfOne(target, i, n); };
    setting.exactTarget = exactTarget;
    setting.lowest = -std::numeric_limits<double>::infinity();
    // The sums are (F/A, r, k) or (P/A, r, k): the entries of a textbook table at the rate.
    setting.tableKind = target == SeriesTarget::FutureValue ? FactorKind::AnnuityFuture
                                                            : FactorKind::AnnuityPresent;
    setting.tableAcross = TableLookup::Across::Periods;
    setting.tableAt = ratePercent;
    return setting;
}

Outcome SearchPeriods(SeriesTarget target, const Typed<double>& typedRate,
                      const Typed<double>& typedAmount, const Typed<double>& typedValue,
                      Working* working) {
    const double ratePercent = typedRate.value, amount = typedAmount.value,
                 value = typedValue.value;
    Recorder record(working);
    record.describe([&](Working& w) {
        DescribeSearch(w, target, ratePercent, amount, value);
        w.inputs[0].typed = typedRate.typed.written();
        w.inputs[1].typed = typedAmount.typed.written();
        w.inputs[2].typed = typedValue.typed.written();
        w.question = ExactQuestion{ExactQuestion::Kind::SeriesPeriods,
                                   target,
                                   0,
                                   {typedAmount.typed},
                                   typedValue.typed,
                                   typedRate.typed};
    });
    if (amount == 0.0)
        return record.fail(Reason::InputOutOfRange,
                           [] { return "每期的金额 A = 0，不能作除数。"; });
    const double quotient = value / amount;
    const float goal = static_cast<float>(quotient);
    const float heldRate = static_cast<float>(ratePercent);
    if (!std::isfinite(goal) || !std::isfinite(heldRate))
        return record.fail(Reason::InputOutOfRange,
                           [] { return "目标 T 或利率 r 超出单精度能表示的范围（约 3.4E+38）。"; });
    record.note("T = 目标 / A", goal);
    const float rate = FractionInSingle(heldRate);
    record.note("a = r / 100", rate);
    // Discounting at −100 % raises 0 to a negative power.
    if (target == SeriesTarget::PresentValue && 1.0 + static_cast<double>(rate) == 0.0)
        return record.fail(Reason::InputOutOfRange,
                           [] { return "利率 r = −100 %：1 + a = 0，0 的负数次幂没有值。"; });
    if (quotient < 0.0)
        return record.fail(Reason::NoResultInRange, [&] {
            return "目标 T = " + WrittenComputed(quotient) +
                   " 是负数：各期之和从 0 开始，搜索找不到达到它的期数。";
        });
    SeriesSum sum(target, rate);
    const Scan scan{1, goal, StopTest::AtLeast};
    if (!working)
        return StepSearch(scan, sum);
    return RecordedStepSearch(PeriodSetting(scan, target, ratePercent, quotient), sum, *working);
}

} // namespace

Outcome SeriesPeriodsFromFutureValue(const Typed<double>& ratePercent, const Typed<double>& amount,
                                     const Typed<double>& futureValue, Working* working) {
    return SearchPeriods(SeriesTarget::FutureValue, ratePercent, amount, futureValue, working);
}

Outcome SeriesPeriodsFromPresentValue(const Typed<double>& ratePercent, const Typed<double>& amount,
                                      const Typed<double>& presentValue, Working* working) {
    return SearchPeriods(SeriesTarget::PresentValue, ratePercent, amount, presentValue, working);
}

} // namespace calc
