#include "calc/SeriesPeriods.h"

#include "calc/Compounding.h"
#include "calc/Percent.h"
#include "calc/StepSearch.h"

#include <cmath>
#include <cstdint>

namespace calc {

namespace {

enum class Series { Future, Present };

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

Outcome SearchPeriods(Series series, double ratePercent, double amount, double value) {
    if (amount == 0.0)
        return Reason::InputOutOfRange;
    const double quotient = value / amount;
    const float target = static_cast<float>(quotient);
    const float heldRate = static_cast<float>(ratePercent);
    if (!std::isfinite(target) || !std::isfinite(heldRate))
        return Reason::InputOutOfRange;
    const float rate = FractionInSingle(heldRate);
    // Discounting at −100 % raises 0 to a negative power.
    if (series == Series::Present && 1.0 + static_cast<double>(rate) == 0.0)
        return Reason::InputOutOfRange;
    if (quotient < 0.0)
        return Reason::NoResultInRange;
    return StepSearch(1, target, StopTest::AtLeast, SeriesSum(series, rate));
}

} // namespace

Outcome SeriesPeriodsFromFutureValue(double ratePercent, double amount, double futureValue) {
    return SearchPeriods(Series::Future, ratePercent, amount, futureValue);
}

Outcome SeriesPeriodsFromPresentValue(double ratePercent, double amount, double presentValue) {
    return SearchPeriods(Series::Present, ratePercent, amount, presentValue);
}

} // namespace calc
