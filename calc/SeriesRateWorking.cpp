#include "calc/SeriesRateWorking.h"

#include "calc/SeriesValue.h"

#include <cmath>

namespace calc {

namespace {

// The value of n equal amounts at the rate x percent per period, in double precision:
// A × (P/A, i, n) discounted, A × (F/A, i, n) × (1 + i) accumulated (every amount earns at
// least one period). No periods, or a negative count, leave the empty sum 0.
double EqualSeriesValue(SeriesTarget target, int n, double amount, double x) {
    if (n <= 0)
        return 0.0;
    const double i = x / 100.0;
    const double ones = PaymentsOfOne(target, i, n);
    return target == SeriesTarget::PresentValue ? amount * ones : amount * (1.0 + i) * ones;
}

// Σ a(j) × (1 + i)^(−j), or Σ a(j) × (1 + i)^(n − j + 1), in double precision.
double UnequalSeriesValue(SeriesTarget target, const std::vector<float>& amounts, double x) {
    const double base = 1.0 + x / 100.0;
    const auto n = static_cast<int>(amounts.size());
    double sum = 0.0;
    for (int j = 1; j <= n; ++j) {
        const double exponent = target == SeriesTarget::PresentValue ? -j : n - j + 1;
        sum += amounts[static_cast<std::size_t>(j - 1)] * std::pow(base, exponent);
    }
    return sum;
}

// What every rate search shares: its steps are rates in percent per period above −100 %,
// and its equation is value(x) = target.
SearchSetting RateSearchSetting(const Scan& scan, SeriesTarget target,
                                std::function<double(double)> value) {
    SearchSetting setting;
    setting.scan = scan;
    setting.stepRole = Role::SearchRate;
    setting.sumRole = target == SeriesTarget::PresentValue ? Role::PresentValue : Role::FutureValue;
    setting.value = std::move(value);
    setting.exactTarget = scan.target;
    setting.lowest = -100.0;
    return setting;
}

} // namespace

SearchSetting EqualSeriesRateSetting(const Scan& scan, SeriesTarget target, std::int16_t periods,
                                     float amount) {
    const int n = periods;
    const double a = amount;
    SearchSetting setting = RateSearchSetting(
        scan, target, [target, n, a](double x) { return EqualSeriesValue(target, n, a, x); });
    // The sums are A × (P/A, i, n) from the present value, and from the future value
    // A × [(F/A, i, n + 1) − 1]: entries of the textbook's tables.
    setting.tableKind =
        scan.test == StopTest::AtMost ? FactorKind::AnnuityPresent : FactorKind::AnnuityFuture;
    setting.tableAt = scan.test == StopTest::AtMost ? periods : periods + 1;
    return setting;
}

SearchSetting UnequalSeriesRateSetting(const Scan& scan, SeriesTarget target,
                                       const std::vector<float>& amounts) {
    return RateSearchSetting(scan, target, [target, amounts](double x) {
        return UnequalSeriesValue(target, amounts, x);
    });
}

} // namespace calc
