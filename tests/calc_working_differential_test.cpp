// The working of the three step searches over thousands of drawn inputs: the
// interpolation it writes down gives the displayed digits exactly, and the exact root lies
// inside the bracket, or next to it on the side the reading was extrapolated to, or just
// outside only where the single-precision sums at that end differ from the true values by
// more than the target does.
#include "calc/ExactCompletion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/Working.h"
#include "tests/support/RandomDraw.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using calc::Outcome;
using calc::Working;

// One drawn press: the search with its working, the equation's value in double precision
// at any step, and the target the exact root solves for.
struct Press {
    std::string inputs;
    std::function<calc::Computed()> search;
    std::function<double(double)> value;
    double exactTarget;
};

class Draw : public RandomDraw {
  public:
    using RandomDraw::RandomDraw;
    float amount() { return static_cast<float>(std::pow(10.0, uniform(0, 5))); }
};

double EqualValue(bool present, int n, double a, double x) {
    double sum = 0;
    for (int j = 1; j <= n; ++j)
        sum += a * std::pow(1 + x / 100, present ? -j : j);
    return sum;
}

double UnequalValue(bool present, const std::vector<float>& amounts, double x) {
    const int n = static_cast<int>(amounts.size());
    double sum = 0;
    for (int j = 1; j <= n; ++j)
        sum += amounts[j - 1] * std::pow(1 + x / 100, present ? -j : n - j + 1);
    return sum;
}

double PeriodsValue(bool future, double ratePercent, double n) {
    const double i = ratePercent / 100;
    return (future ? std::pow(1 + i, n) - 1 : 1 - std::pow(1 + i, -n)) / i;
}

// A rate the true answer lies near: mostly modest, now and then steep or negative.
double TrueRate(Draw& draw) {
    if (draw.chance(0.1))
        return draw.uniform(-30, 0);
    return draw.chance(0.8) ? draw.uniform(0.01, 30) : draw.uniform(30, 300);
}

Press EqualRatePress(Draw& draw) {
    const bool present = draw.chance(0.5);
    const int n = draw.chance(0.8) ? draw.integer(1, 60) : draw.integer(61, 600);
    const float amount = draw.amount();
    const auto target = static_cast<float>(EqualValue(present, n, amount, TrueRate(draw)));
    std::ostringstream s;
    s << (present ? "equal PV" : "equal FV") << " n=" << n << " A=" << amount << " T=" << target;
    const auto periods = static_cast<std::int16_t>(n);
    return {s.str(),
            [=] {
                return present ? calc::EqualSeriesRateFromPresentValue(periods, amount, target)
                               : calc::EqualSeriesRateFromFutureValue(periods, amount, target);
            },
            [=](double x) { return EqualValue(present, n, amount, x); }, target};
}

Press UnequalRatePress(Draw& draw) {
    const bool present = draw.chance(0.5);
    std::vector<float> amounts(static_cast<std::size_t>(draw.integer(1, 20)));
    for (float& a : amounts)
        a = draw.chance(0.1) ? 0.0f : static_cast<float>(draw.integer(1, 100000) / 10.0);
    const auto target = static_cast<float>(UnequalValue(present, amounts, TrueRate(draw)));
    std::ostringstream s;
    s << (present ? "unequal PV" : "unequal FV") << " T=" << target << " amounts";
    for (float a : amounts)
        s << " " << a;
    return {s.str(),
            [=] {
                return present ? calc::UnequalSeriesRateFromPresentValue(amounts, target)
                               : calc::UnequalSeriesRateFromFutureValue(amounts, target);
            },
            [=](double x) { return UnequalValue(present, amounts, x); }, target};
}

Press PeriodsPress(Draw& draw) {
    const bool future = draw.chance(0.5);
    const double rate = draw.chance(0.9) ? draw.uniform(0.1, 30) : draw.uniform(-20, -0.1);
    const double amount = draw.amount();
    // Periods whose last discounted (or, at a negative rate, compounded) term still counts:
    // beyond them the target is the limit of the sums in double precision, and no number
    // of periods reaches it exactly.
    double periods = 0;
    do
        periods = draw.chance(0.8) ? draw.uniform(0, 60) : draw.uniform(60, 400);
    while ((!future || rate < 0) && std::pow(1 + rate / 100, future ? periods : -periods) < 1e-6);
    const double value = amount * PeriodsValue(future, rate, periods);
    std::ostringstream s;
    s.precision(17);
    s << (future ? "periods FV" : "periods PV") << " r=" << rate << " A=" << amount
      << " value=" << value;
    return {s.str(),
            [=] {
                return future ? calc::SeriesPeriodsFromFutureValue(rate, amount, value)
                              : calc::SeriesPeriodsFromPresentValue(rate, amount, value);
            },
            [=](double n) { return PeriodsValue(future, rate, n); }, value / amount};
}

// Whether the root x may lie beyond the bracket end at `end`, whose single-precision sum
// is `sum`: only where that sum is off the true value by at least as much as the true value
// is off the target (both targets, single and double, counted).
bool SumsExplainTheGap(const Press& press, double end, double sum, double target) {
    const double trueValue = press.value(end);
    const double slack = 1e-12 * std::fabs(trueValue);
    return std::fabs(trueValue - press.exactTarget) <=
           std::fabs(sum - trueValue) + std::fabs(target - press.exactTarget) + slack;
}

void CheckPress(const Press& press) {
    SCOPED_TRACE(press.inputs);
    calc::Computed computed = press.search();
    const Outcome plain = computed.outcome;
    Working& working = computed.working;
    if (!plain.ok()) {
        EXPECT_EQ(plain.reason(), working.reason);
        EXPECT_TRUE(working.why.has_value());
        return;
    }
    ASSERT_TRUE(working.interpolation.has_value());
    const calc::Interpolation& in = *working.interpolation;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(in.result)),
              std::bit_cast<std::uint32_t>(plain.value()));

    calc::CompleteExactly(working);
    ASSERT_TRUE(working.exact.has_value());
    const calc::ExactSolution& exact = *working.exact;
    ASSERT_FALSE(exact.roots.empty());
    for (const calc::ExactRoot& r : exact.roots)
        EXPECT_LE(std::fabs(press.value(r.approximate) - press.exactTarget),
                  1e-9 * std::fmax(std::fabs(press.exactTarget), 1.0))
            << r.value.digits;
    // The solution the answer stands for: the one nearest the answer shown.
    const double x1 = in.before.step, x2 = in.at.step;
    const double shown = plain.value();
    double x = exact.roots.front().approximate;
    for (const calc::ExactRoot& r : exact.roots)
        if (std::fabs(r.approximate - shown) < std::fabs(x - shown))
            x = r.approximate;
    ASSERT_TRUE(working.placement.has_value());
    EXPECT_EQ(exact.roots[working.placement->root].approximate, x);
    if (x1 <= x && x <= x2)
        return;
    // Outside the bracket, the working says how far and why.
    EXPECT_NE(working.placement->where, calc::SolutionPlacement::Where::InBracket)
        << "root " << x << " outside [" << x1 << ", " << x2 << "]";
    if (in.result < x1 && x < x1)
        return; // extrapolated below the bracket, and the root lies there too
    if (in.result > x2 && x > x2)
        return;
    const bool belowBracket = x < x1;
    EXPECT_TRUE(SumsExplainTheGap(press, belowBracket ? x1 : x2,
                                  belowBracket ? in.before.sum : in.at.sum, in.target))
        << "root " << x << " outside [" << x1 << ", " << x2 << "], reading " << in.result;
}

TEST(SearchWorkingDifferential, EqualSeriesRates) {
    Draw draw(20240611);
    for (int j = 0; j < 2000; ++j)
        CheckPress(EqualRatePress(draw));
}

TEST(SearchWorkingDifferential, UnequalSeriesRates) {
    Draw draw(7741);
    for (int j = 0; j < 2000; ++j)
        CheckPress(UnequalRatePress(draw));
}

TEST(SearchWorkingDifferential, EqualSeriesPeriods) {
    Draw draw(9001);
    for (int j = 0; j < 2000; ++j)
        CheckPress(PeriodsPress(draw));
}

} // namespace
