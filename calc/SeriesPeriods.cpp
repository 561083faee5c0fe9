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

SearchSetting PeriodSetting(const Scan& scan, SeriesTarget target, double ratePercent,
                            double exactTarget) {
    const double i = ratePercent / 100.0;
    SearchSetting setting;
    setting.scan = scan;
    setting.stepRole = Role::SearchPeriods;
    setting.sumRole = Role::ValuePerAmount;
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

Computed SearchPeriods(SeriesTarget target, const Typed<double>& typedRate,
                       const Typed<double>& typedAmount, const Typed<double>& typedValue) {
    const double ratePercent = typedRate.value, amount = typedAmount.value,
                 value = typedValue.value;
    Computed computed{Reason::InputOutOfRange, {}};
    Recorder record(computed.working, Computation::SeriesPeriods, target);
    record.input(Role::Rate, ratePercent, typedRate.typed);
    record.input(Role::Amount, amount, typedAmount.typed);
    record.input(target == SeriesTarget::FutureValue ? Role::FutureValue : Role::PresentValue,
                 value, typedValue.typed);
    computed.working.question = ExactQuestion{ExactQuestion::Kind::SeriesPeriods,
                                              target,
                                              0,
                                              {typedAmount.typed},
                                              typedValue.typed,
                                              typedRate.typed};
    const auto fail = [&](Reason reason, WhyNoResult why, std::vector<double> numbers = {}) {
        computed.outcome = record.fail(reason, {why, std::move(numbers)});
        return computed;
    };
    if (amount == 0.0)
        return fail(Reason::InputOutOfRange, WhyNoResult::AmountZero);
    const double quotient = value / amount;
    const float goal = static_cast<float>(quotient);
    const float heldRate = static_cast<float>(ratePercent);
    if (!std::isfinite(goal) || !std::isfinite(heldRate))
        return fail(Reason::InputOutOfRange, WhyNoResult::TargetOrRateBeyondSingle);
    record.note(Role::TargetQuotient, goal);
    const float rate = FractionInSingle(heldRate);
    record.note(Role::SingleRateFraction, rate);
    // Discounting at −100 % raises 0 to a negative power.
    if (target == SeriesTarget::PresentValue && 1.0 + static_cast<double>(rate) == 0.0)
        return fail(Reason::InputOutOfRange, WhyNoResult::DiscountAtMinus100);
    if (quotient < 0.0)
        return fail(Reason::NoResultInRange, WhyNoResult::NegativeTarget, {quotient});
    SeriesSum sum(target, rate);
    const Scan scan{1, goal, StopTest::AtLeast};
    computed.outcome = RecordedStepSearch(PeriodSetting(scan, target, ratePercent, quotient), sum,
                                          computed.working);
    return computed;
}

} // namespace

Computed SeriesPeriodsFromFutureValue(const Typed<double>& ratePercent, const Typed<double>& amount,
                                      const Typed<double>& futureValue) {
    return SearchPeriods(SeriesTarget::FutureValue, ratePercent, amount, futureValue);
}

Computed SeriesPeriodsFromPresentValue(const Typed<double>& ratePercent,
                                       const Typed<double>& amount,
                                       const Typed<double>& presentValue) {
    return SearchPeriods(SeriesTarget::PresentValue, ratePercent, amount, presentValue);
}

} // namespace calc
