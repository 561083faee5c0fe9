// Every computation writes down its working in the same pass: what it computed and from
// what, the result it rounded or the fact that shows why there is none, and for the step
// searches a bracket that holds the target, an interpolation that gives the displayed digits
// and exact solutions that satisfy its equation.
#include "calc/AnnuityFactors.h"
#include "calc/ContinuousFactors.h"
#include "calc/ExactCompletion.h"
#include "calc/RateConversion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/SingleSumFactors.h"
#include "calc/SingleSumPeriods.h"
#include "calc/SingleSumRate.h"
#include "calc/StepSearch.h"
#include "calc/Working.h"
#include "tests/support/Digits.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using calc::Outcome;
using calc::Reason;
using calc::Working;

using Computation = std::function<calc::Computed()>;
// The search's equation, left side minus right side, at x in the unit of the answer.
using Equation = std::function<double(double)>;

// The equations, written out independently of the code under test.
Equation EqualPresent(int n, double a, double target) {
    // Closed form of n payments each discounted to time 0, so the result falls as the rate rises.
    // For n = 10, a = 100 and x = 7, the factor is 7.0236 and the residual is 702.36 − 700 =
    // +2.36, which puts the root of the EqualPresent case a little above 7.
    return [=](double x) {
        const double i = x / 100;
        return a * (1 - std::pow(1 + i, -n)) / i - target;
    };
}
// Written as an explicit sum in which payment j compounds for j periods, as payments made at the
// start of each period. For n = 10, a = 100 and x = 10 it sums to 1753.1, so the residual against
// 1500 is positive and the root lies below 10.
Equation EqualFuture(int n, double a, double target) {
    return [=](double x) {
        double sum = 0;
        for (int j = 1; j <= n; ++j)
            sum += a * std::pow(1 + x / 100, j);
        return sum - target;
    };
}
// Present value discounts amount j by j periods, while future value compounds it by n − j + 1, so
// the first amount grows longest. At x = 0 the amounts 100, 200, 300 sum to 600 either way.
Equation Unequal(bool present, std::vector<float> amounts, double target) {
    return [=](double x) {
        const int n = static_cast<int>(amounts.size());
        double sum = 0;
        for (int j = 1; j <= n; ++j)
            sum += amounts[j - 1] * std::pow(1 + x / 100, present ? -j : n - j + 1);
        return sum - target;
    };
}
// The unknown is the number of periods at a fixed rate, per unit amount, so the target is value
// divided by amount. For the PeriodsFuture case, (1.1^n − 1) / 0.1 = 10 gives 1.1^n = 2, or n ≈
// 7.27.
Equation Periods(bool future, double ratePercent, double target) {
    return [=](double n) {
        const double i = ratePercent / 100;
        return (future ? std::pow(1 + i, n) - 1 : 1 - std::pow(1 + i, -n)) / i - target;
    };
}

// One parameterised row, shared by the suite over every computation and the suite over step
// searches only.
struct Case {
    std::string name;
    Computation compute;
    // Whether the computation is expected to return a value rather than a reason.
    bool ok;
    // Searches only: the equation, whether the bracket holds the target (not where the
    // first step met it and the reading is extrapolated), and how many real solutions.
    Equation equation = nullptr;
    bool straddles = true;
    std::size_t solutions = 1;
    // Scales the tolerance allowed on the equation's residual at each exact root. It stays 0 for
    // factor rows, which never reach that check.
    double target = 0;
};

// Leaves the equation null, so SearchCases drops the row even when it calls a search, as the
// TooManyPeriods and Overflow rows do.
Case Factor(std::string name, Computation compute, bool ok) {
    return {std::move(name), std::move(compute), ok};
}

// The target comes before straddles and solutions here, but after them in the brace list, which
// follows the member order of Case.
Case Search(std::string name, Computation compute, bool ok, Equation equation, double target,
            bool straddles = true, std::size_t solutions = 1) {
    return {std::move(name), std::move(compute), ok,    std::move(equation),
            straddles,       solutions,          target};
}

// Each name becomes a test name through CaseName, so the names must stay unique and usable as
// identifiers.
std::vector<Case> Cases() {
    using namespace calc;
    // Shared by the unequal-amount rows.
    const std::vector<float> amounts{100, 200, 300};
    // The amounts change sign twice, which lets the UnequalSignsChangeTwice row have two real
    // roots.
    const std::vector<float> mixed{-100, 250, -100};
    return {
        Factor(
            "SimpleFuture", [] { return SingleSumFutureFactor(Interest::Simple, 10, 10); }, true),
        Factor(
            "SimplePresentZeroGrowth",
            [] { return SingleSumPresentFactor(Interest::Simple, -10, 10); }, false),
        Factor(
            "CompoundFuture", [] { return SingleSumFutureFactor(Interest::Compound, 10, 10); },
            true),
        Factor(
            "CompoundPresentFractional",
            [] { return SingleSumPresentFactor(Interest::Compound, 6, 2.5f); }, true),
        Factor(
            "CompoundNegativeBase",
            [] { return SingleSumFutureFactor(Interest::Compound, -150, -2.5f); }, false),
        Factor(
            "OrdinaryFuture", [] { return OrdinaryAnnuityFutureFactor(10, 10); }, true),
        Factor(
            "DueFuture", [] { return AnnuityDueFutureFactor(10, 10); }, true),
        Factor(
            "OrdinaryPresent", [] { return OrdinaryAnnuityPresentFactor(12, 1); }, true),
        Factor(
            "DuePresent", [] { return AnnuityDuePresentFactor(10, 10); }, true),
        Factor(
            "OrdinaryZeroRate", [] { return OrdinaryAnnuityPresentFactor(0, 10); }, false),
        Factor(
            "Perpetuity", [] { return PerpetuityPresentFactor(8); }, true),
        Factor(
            "PerpetuityZeroRate", [] { return PerpetuityPresentFactor(0); }, false),
        Factor(
            "Deferred", [] { return DeferredAnnuityPresentFactor(10, 10, 3); }, true),
        Factor(
            "DeferredNoPayments", [] { return DeferredAnnuityPresentFactor(10, 0, 3); }, true),
        Factor(
            "DeferredZeroRate", [] { return DeferredAnnuityPresentFactor(0, 10, 3); }, false),
        Factor(
            "ContinuousFuture", [] { return ContinuousFutureFactor(0.1f, 10); }, true),
        Factor(
            "ContinuousPresentTooSmall", [] { return ContinuousPresentFactor(100, 100); }, false),
        Factor(
            "ContinuousFutureOverflow", [] { return ContinuousFutureFactor(10, 10); }, false),
        Factor(
            "Effective", [] { return EffectiveAnnualRate(12, 12); }, true),
        Factor(
            "EffectiveNoPeriods", [] { return EffectiveAnnualRate(12, 0); }, false),
        Factor(
            "Nominal", [] { return NominalRate(12.68250f, 12); }, true),
        Factor(
            "NominalNoLogarithm", [] { return NominalRate(-150, 12); }, false),
        Factor(
            "SingleSumRate", [] { return SingleSumRate(10, 100, 200); }, true),
        Factor(
            "SingleSumRateNoPresent", [] { return SingleSumRate(10, 0, 200); }, false),
        Factor(
            "SingleSumPeriods", [] { return SingleSumPeriods(10, 100, 200); }, true),
        Factor(
            "SingleSumPeriodsNegative", [] { return SingleSumPeriods(-10, -100, 200); }, false),

        Search(
            "EqualPresent", [] { return EqualSeriesRateFromPresentValue(10, 100, 700); }, true,
            EqualPresent(10, 100, 700), 700),
        Search(
            "EqualPresentMortgage", [] { return EqualSeriesRateFromPresentValue(360, 600, 80000); },
            true, EqualPresent(360, 600, 80000), 80000),
        Search(
            "EqualPresentNegativePair",
            [] { return EqualSeriesRateFromPresentValue(10, -100, -700); }, true,
            EqualPresent(10, 100, 700), 700),
        Search(
            "EqualPresentExtrapolated", [] { return EqualSeriesRateFromPresentValue(1, 100, 120); },
            true, EqualPresent(1, 100, 120), 120, false),
        Search(
            "EqualPresentUnmet", [] { return EqualSeriesRateFromPresentValue(1, 100, 0.5f); },
            false, EqualPresent(1, 100, 0.5), 0.5),
        Factor(
            "EqualPresentTooManyPeriods",
            [] { return EqualSeriesRateFromPresentValue(kUnreachableCount, 1, 1); }, false),
        Search(
            "EqualFuture", [] { return EqualSeriesRateFromFutureValue(10, 100, 1500); }, true,
            EqualFuture(10, 100, 1500), 1500),
        Search(
            "EqualFutureExtrapolated", [] { return EqualSeriesRateFromFutureValue(10, 100, 900); },
            true, EqualFuture(10, 100, 900), 900, false),
        Factor(
            "EqualFutureOverflow", [] { return EqualSeriesRateFromFutureValue(30000, 1, 1e38f); },
            false),
        Search(
            "UnequalPresent", [amounts] { return UnequalSeriesRateFromPresentValue(amounts, 500); },
            true, Unequal(true, amounts, 500), 500),
        Search(
            "UnequalPresentExtrapolated",
            [amounts] { return UnequalSeriesRateFromPresentValue(amounts, 700); }, true,
            Unequal(true, amounts, 700), 700, false),
        Search(
            "UnequalFuture", [amounts] { return UnequalSeriesRateFromFutureValue(amounts, 700); },
            true, Unequal(false, amounts, 700), 700),
        Search(
            "UnequalSignsChangeTwice",
            [mixed] { return UnequalSeriesRateFromPresentValue(mixed, 40); }, true,
            Unequal(true, mixed, 40), 40, true, 2),
        Factor(
            "UnequalAllZero",
            [] {
                // Every amount is zero, so the sum is 0 at any rate and never meets 500.
                return UnequalSeriesRateFromFutureValue(std::vector<float>{0, 0}, 500);
            },
            false),
        Search(
            "PeriodsFuture", [] { return SeriesPeriodsFromFutureValue(10, 100, 1000); }, true,
            Periods(true, 10, 10), 10),
        Search(
            "PeriodsFutureFirstStep", [] { return SeriesPeriodsFromFutureValue(10, 100, 50); },
            true, Periods(true, 10, 0.5), 0.5),
        Search(
            "PeriodsPresent", [] { return SeriesPeriodsFromPresentValue(10, 100, 999); }, true,
            Periods(false, 10, 9.99), 9.99),
        Search(
            "PeriodsPresentAtTheLimit", [] { return SeriesPeriodsFromPresentValue(10, 100, 1000); },
            false, Periods(false, 10, 10), 10, true, 0),
        Factor(
            "PeriodsNegativeTarget", [] { return SeriesPeriodsFromFutureValue(-10, 100, -500); },
            false),
        Factor(
            "PeriodsNoAmount", [] { return SeriesPeriodsFromPresentValue(10, 0, 500); }, false),
    };
}

class WorkingOfEveryComputation : public testing::TestWithParam<Case> {};

// Checks that the outcome and its working agree, for successes and failures alike.
TEST_P(WorkingOfEveryComputation, RecordsTheOutcomeItReturns) {
    const Case& c = GetParam();
    const calc::Computed computed = c.compute();
    const Outcome& outcome = computed.outcome;
    const Working& working = computed.working;
    // A hard stop, so the branches below can rely on the expected kind of outcome.
    ASSERT_EQ(outcome.ok(), c.ok);
    EXPECT_FALSE(working.inputs.empty());
    if (outcome.ok()) {
        ASSERT_TRUE(working.result.has_value());
        // The working holds the result at higher precision, and narrowing it to float must give
        // the returned value exactly.
        EXPECT_EQ(static_cast<float>(*working.result), outcome.value());
        EXPECT_FALSE(working.why.has_value());
        EXPECT_FALSE(working.chart.curve.empty());
    } else {
        EXPECT_FALSE(working.result.has_value());
        ASSERT_TRUE(working.why.has_value());
        // Recorded reason and returned reason must match, beside the fact in why.
        EXPECT_EQ(working.reason, outcome.reason());
    }
}

// The cases whose step search ran.
std::vector<Case> SearchCases() {
    std::vector<Case> searches;
    // The temporary from Cases() lives for the whole loop, so each matching case can be moved out
    // of it.
    for (Case& c : Cases())
        if (c.equation)
            searches.push_back(std::move(c));
    return searches;
}

class WorkingOfEveryStepSearch : public testing::TestWithParam<Case> {};

TEST_P(WorkingOfEveryStepSearch, ShowsItsBracketAndTheExactRoot) {
    const Case& c = GetParam();
    calc::Computed computed = c.compute();
    const Outcome outcome = computed.outcome;
    Working& working = computed.working;
    // Even an unmet search records the steps it took.
    ASSERT_FALSE(working.steps.empty());
    // Steps are consecutive integers, with no gap and no repeat.
    for (std::size_t j = 1; j < working.steps.size(); ++j)
        EXPECT_EQ(working.steps[j].step, working.steps[j - 1].step + 1) << "steps in order";
    if (outcome.ok()) {
        ASSERT_TRUE(working.interpolation.has_value());
        const calc::Interpolation& in = *working.interpolation;
        // The bracket is always a pair of adjacent steps.
        EXPECT_EQ(in.at.step, in.before.step + 1);
        EXPECT_EQ(static_cast<float>(in.result), outcome.value());
        // Must equal straddles, so a row marked extrapolated has to record a bracket whose sums do
        // not enclose the target.
        const bool between = std::fmin(in.before.sum, in.at.sum) <= in.target &&
                             in.target <= std::fmax(in.before.sum, in.at.sum);
        EXPECT_EQ(between, c.straddles);
        // Each bracket end counts once when a step with the same number and sum exists, so 2 means
        // both ends appear in the list of steps.
        int shown = 0;
        for (const calc::SearchStep& s : working.steps)
            shown += (s.step == in.before.step && s.sum == in.before.sum) +
                     (s.step == in.at.step && s.sum == in.at.sum);
        EXPECT_EQ(shown, 2) << "the bracket is among the steps";
        EXPECT_TRUE(working.chart.reading.has_value());
        // The chord is the two bracket points the reading joins.
        EXPECT_EQ(working.chart.chord.size(), 2u);
    }
    // The exact solution follows the press.
    EXPECT_FALSE(working.exact.has_value());
    ASSERT_TRUE(working.question.has_value());
    calc::CompleteExactly(working);
    ASSERT_TRUE(working.exact.has_value());
    const calc::ExactSolution& exact = *working.exact;
    ASSERT_EQ(exact.roots.size(), c.solutions);
    // None is reported exactly when at least one root exists. PeriodsPresentAtTheLimit has none,
    // because 1000 / 100 = 10 is the limit 1 / 0.1 of the present-worth factor at 10 %.
    EXPECT_EQ(exact.none == calc::NoSolution::None, c.solutions > 0);
    for (const calc::ExactRoot& root : exact.roots) {
        const double x = root.approximate;
        // The tolerance is relative to the target, with a floor of 1. A target of 80000 allows
        // 8e-5, and a target of 0.5 allows 1e-9.
        EXPECT_LE(std::fabs(c.equation(x)), 1e-9 * std::fmax(std::fabs(c.target), 1.0)) << x;
    }
    // The chart marks one point per exact root.
    EXPECT_EQ(working.chart.exact.size(), c.solutions);
    if (c.solutions == 0)
        return;
    const double x = exact.roots.front().approximate;
    // Only a single root can be required inside a straddling bracket. With two roots the front one
    // may be the other, and an extrapolated reading leaves the root outside.
    if (outcome.ok() && c.straddles && c.solutions == 1) {
        EXPECT_GE(x, working.interpolation->before.step);
        EXPECT_LE(x, working.interpolation->at.step);
    }
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Calc, WorkingOfEveryComputation, testing::ValuesIn(Cases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Calc, WorkingOfEveryStepSearch, testing::ValuesIn(SearchCases()),
                         CaseName);

// Step 0 is the smallest number of steps the search can take, so its reading rounds up from the
// true rate.
TEST(SearchWorking, TheMortgageReadsAboveItsTrueRate) {
    auto [outcome, working] = calc::EqualSeriesRateFromPresentValue(360, 600, 80000);
    ASSERT_TRUE(outcome.ok());
    // The reading to four decimals, well above the exact root checked below.
    EXPECT_NEAR(outcome.value(), 0.8626, 5e-5);
    calc::CompleteExactly(working);
    ASSERT_TRUE(working.exact.has_value());
    ASSERT_EQ(working.exact->roots.size(), 1u);
    // The value is digits × 10^exponent, here 0.685998148446.
    EXPECT_EQ(working.exact->roots[0].value.digits, "685998148446");
    EXPECT_EQ(working.exact->roots[0].value.exponent, -12);
    // 0.686 lies between the steps 0 and 1 that the reading joined.
    ASSERT_TRUE(working.placement.has_value());
    // The root lies between the two steps the reading joined, so the placement is reported as
    // inside the bracket.
    EXPECT_EQ(working.placement->where, calc::SolutionPlacement::Where::InBracket);
}

TEST(SearchWorking, PlacesASolutionBesideTheBracket) {
    // 1000 a period at 0.5 % against 199996: the search meets the target at 2181, while the
    // exact 2169.36 periods lie 10.6 steps below 2180, where single precision sums 199.99599.
    Working working = calc::SeriesPeriodsFromPresentValue(0.5, 1000, 199996).working;
    // Placement is only filled once the exact solution is known.
    calc::CompleteExactly(working);
    ASSERT_TRUE(working.placement.has_value());
    const calc::SolutionPlacement& p = *working.placement;
    EXPECT_EQ(p.where, calc::SolutionPlacement::Where::BelowBracket);
    // The two bracket steps, with the reading where the search first met the target.
    EXPECT_EQ(p.low, 2180);
    EXPECT_EQ(p.high, 2181);
    // 2180 − 2169.36 = 10.64 steps from the low end.
    EXPECT_NEAR(p.stepsAway, 10.64, 0.01);
    ASSERT_TRUE(p.compared.has_value());
    EXPECT_EQ(p.compared->step, 2180);
    // The target is 199996 / 1000 = 199.996. The single-precision sum at 2180 falls just short of
    // it, while the true value of 199.99621 already passes it, which is why the search went on to
    // 2181 while the root lies below.
    EXPECT_FLOAT_EQ(p.compared->sum, 199.99599f);
    EXPECT_NEAR(p.compared->trueValue, 199.9962067, 1e-6);
}

// The search exhausts its steps without meeting the target, and the exact root then lies past the
// last one.
TEST(SearchWorking, AnUnmetSearchNamesItsLastStep) {
    Working working = calc::EqualSeriesRateFromPresentValue(1, 100, 0.5f).working;
    ASSERT_FALSE(working.steps.empty());
    EXPECT_EQ(working.steps.back().step, calc::kLastStep);
    ASSERT_TRUE(working.why.has_value());
    // The code names exhaustion rather than a bad input.
    EXPECT_EQ(working.why->code, calc::WhyNoResult::SearchExhausted);
    // The equation has its root beyond the last step: 100 / (1 + i) = 0.5 at 19900 %.
    calc::CompleteExactly(working);
    ASSERT_TRUE(working.exact.has_value());
    ASSERT_EQ(working.exact->roots.size(), 1u);
    // 199 × 10^2 = 19900 %, from 1 + i = 100 / 0.5 = 200.
    EXPECT_EQ(working.exact->roots[0].value.digits, "199");
    EXPECT_EQ(working.exact->roots[0].value.exponent, 2);
    ASSERT_TRUE(working.placement.has_value());
    EXPECT_EQ(working.placement->where, calc::SolutionPlacement::Where::AboveLastStep);
    // 19900 − 9900 steps away.
    EXPECT_EQ(working.placement->stepsAway, 9900);
}

} // namespace
