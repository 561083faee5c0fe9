#include "calc/SeriesRateWorking.h"

#include "calc/SeriesValue.h"
#include "calc/WorkingWriter.h"
#include "calc/WrittenNumber.h"

#include <cmath>
#include <string>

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

const char* TargetName(SeriesTarget target) {
    return target == SeriesTarget::PresentValue ? "现值 PV" : "终值 FV";
}

const char* TitleSuffix(SeriesTarget target) {
    return target == SeriesTarget::PresentValue ? "（根据现值）" : "（根据终值，各期期初付款）";
}

} // namespace

void DescribeEqualSeriesRate(Working& working, SeriesTarget target, std::int16_t periods,
                             float amount, float value, bool searchedNegated) {
    working.title = std::string("等额系列求利率") + TitleSuffix(target);
    working.formula = target == SeriesTarget::PresentValue
                          ? "PV = A × (P/A, i, n) = A × [1 − (1 + i)^−n] / i"
                          : "FV = Σ A × (1 + i)^j (j = 1 … n) = A × (F/A, i, n) × (1 + i)";
    working.inputs = {{"每期的金额 A", amount, ""},
                      {"期数 n", static_cast<double>(periods), "期"},
                      {TargetName(target), value, ""}};
    if (searchedNegated)
        working.intermediates = {{"按正值搜索：A", -amount, ""},
                                 {std::string("按正值搜索：") + TargetName(target), -value, ""}};
}

namespace {

// What every rate search shares: its steps are rates in percent per period above −100 %,
// and its equation is value(x) = target.
SearchSetting RateSearchSetting(const Scan& scan, SeriesTarget target,
                                std::function<double(double)> value) {
    SearchSetting setting;
    setting.scan = scan;
    setting.stepName = "利率 i";
    setting.symbol.assign(1, 'i'); // not = "i": GCC 12 warns falsely (-Wrestrict)
    setting.stepUnit = "%/期";
    setting.sumName = TargetName(target);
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

void DescribeUnequalSeriesRate(Working& working, SeriesTarget target,
                               const std::vector<float>& amounts, float value) {
    working.title = std::string("非等额系列求利率") + TitleSuffix(target);
    working.formula = target == SeriesTarget::PresentValue
                          ? "PV = Σ aⱼ × (1 + i)^−j (j = 1 … n)"
                          : "FV = Σ aⱼ × (1 + i)^(n − j + 1) (j = 1 … n)";
    working.inputs.clear();
    for (std::size_t j = 0; j < amounts.size(); ++j)
        working.inputs.push_back(
            {"第" + std::to_string(j + 1) + "期的金额 a" + Subscript(std::to_string(j + 1)),
             amounts[j], ""});
    working.inputs.push_back({TargetName(target), value, ""});
}

SearchSetting UnequalSeriesRateSetting(const Scan& scan, SeriesTarget target,
                                       const std::vector<float>& amounts) {
    return RateSearchSetting(scan, target, [target, amounts](double x) {
        return UnequalSeriesValue(target, amounts, x);
    });
}

} // namespace calc
