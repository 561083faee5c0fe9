// What is doubtful about a search's answer, judged from its numbers: a reading that
// extrapolates, an answer far from the exact solution it stands for (by more than 1 %, or
// by one whole step or more), or an equation with no real solution. Each case is a real
// press through calc, completed with its exact solution, or a working built by hand where
// only the rule for the roots is in question.
#include "calc/AnnuityFactors.h"
#include "calc/ExactCompletion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "tests/support/TypedDecimal.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Press {
    std::string name;
    std::function<calc::Computed()> press;
    bool extrapolated;
    bool far;
    bool stepOrMore;
};

calc::Typed<float> Held(const std::string& text) {
    return {static_cast<float>(std::stod(text)), TypedDecimal(text)};
}

calc::Typed<double> Double(const std::string& text) {
    return {std::stod(text), TypedDecimal(text)};
}

std::vector<Press> Presses() {
    using namespace calc;
    return {
        {"BracketedAndNearTheExactRate",
         [] { return EqualSeriesRateFromPresentValue(10, Held("100"), Held("700")); }, false, false,
         false},
        // The very first step met the target: −3.78289 against −3.18463463153, 18.8 % off.
        {"ExtrapolatedAndFar",
         [] { return EqualSeriesRateFromPresentValue(10, Held("100"), Held("1200")); }, true, true,
         false},
        // .8625664 against 0.685998148446: 25.7 % off, less than one step.
        {"BracketedYetFar",
         [] { return EqualSeriesRateFromPresentValue(360, Held("600"), Held("80000")); }, false,
         true, false},
        // 2181 periods against 2169.36104902: within 1 %, but eleven payments away.
        {"WithinOnePercentButStepsAway",
         [] {
             return SeriesPeriodsFromPresentValue(Double("0.5"), Double("1000"), Double("199996"));
         },
         false, false, true},
        // Both first steps lie below the target 100: 5.53 % read past them, 10 % the nearer root.
        {"TwoRootsAndAnExtrapolation",
         [] {
             return UnequalSeriesRateFromPresentValue({Held("224"), Held("-125.4")}, Held("100"));
         },
         true, true, true},
        // The target equal to a step's sum lies between the two steps: no extrapolation. From
        // the future value at step 0 the sum is 10 × 100 = 1000 itself.
        {"ATargetOnAStepsSumIsNoExtrapolation",
         [] { return EqualSeriesRateFromFutureValue(10, Held("100"), Held("1000")); }, false, false,
         false},
        // FV / A = 1 is the first step's sum: the reading is 1 period, the exact answer too.
        {"PeriodsOnTheFirstStepsSum",
         [] { return SeriesPeriodsFromFutureValue(Double("10"), Double("100"), Double("100")); },
         false, false, false},
    };
}

class AnswerCheckOfAPress : public testing::TestWithParam<Press> {};

TEST_P(AnswerCheckOfAPress, JudgesTheAnswerShown) {
    const Press& p = GetParam();
    calc::Computed computed = p.press();
    ASSERT_TRUE(computed.outcome.ok());
    calc::Working& working = computed.working;
    // Before the exact solution only the extrapolation can be judged.
    const calc::AnswerCheck before = calc::CheckAnswer(working);
    EXPECT_EQ(before.extrapolated, p.extrapolated);
    EXPECT_FALSE(before.farFromRoot || before.stepOrMoreAway || before.root);
    calc::CompleteExactly(working);
    const calc::AnswerCheck check = calc::CheckAnswer(working);
    EXPECT_EQ(check.extrapolated, p.extrapolated);
    EXPECT_EQ(check.farFromRoot, p.far) << check.difference;
    EXPECT_EQ(check.stepOrMoreAway, p.stepOrMore) << check.difference;
    EXPECT_EQ(check.doubtful(), p.extrapolated || p.far || p.stepOrMore);
}

INSTANTIATE_TEST_SUITE_P(Calc, AnswerCheckOfAPress, testing::ValuesIn(Presses()),
                         [](const testing::TestParamInfo<Press>& info) { return info.param.name; });

// A working whose answer is `shown` and whose exact roots are `roots`, for the rules that
// pick and measure a root.
calc::Working Answered(double shown, const std::vector<double>& roots) {
    calc::Working working;
    working.result = shown;
    calc::ExactSolution exact;
    for (double r : roots) {
        calc::ExactRoot root;
        root.approximate = r;
        exact.roots.push_back(root);
    }
    working.exact = exact;
    return working;
}

TEST(AnswerCheck, MeasuresFromTheNearestRoot) {
    const struct {
        const char* name;
        double shown;
        std::vector<double> roots;
        std::size_t root;
        bool far;
    } cases[] = {
        {"within 1 %", 10.09, {10}, 0, false},
        {"beyond 1 %", 10.11, {10}, 0, true},
        {"a root of 0 and an answer within 0.01", 0.005, {0}, 0, false},
        {"a root of 0 and an answer beyond 0.01", 0.02, {0}, 0, true},
        {"of two roots the nearer counts", 10.05, {-50, 10}, 1, false},
        {"of two equally near the lower counts", 5, {0, 10}, 0, true},
    };
    for (const auto& c : cases) {
        const calc::AnswerCheck check = calc::CheckAnswer(Answered(c.shown, c.roots));
        ASSERT_TRUE(check.root) << c.name;
        EXPECT_EQ(*check.root, c.root) << c.name;
        EXPECT_EQ(check.farFromRoot, c.far) << c.name;
    }
}

TEST(AnswerCheck, AnEquationWithoutRealSolutionsIsDoubted) {
    const calc::AnswerCheck check = calc::CheckAnswer(Answered(10.05, {}));
    EXPECT_TRUE(check.noRealSolution);
    EXPECT_TRUE(check.doubtful());
}

TEST(AnswerCheck, AFactorWithoutSearchOrExactSolutionIsNotDoubted) {
    const calc::Computed factor = calc::OrdinaryAnnuityFutureFactor(10, 10);
    ASSERT_TRUE(factor.outcome.ok());
    EXPECT_FALSE(calc::CheckAnswer(factor.working).doubtful());
}

TEST(AnswerCheck, NoAnswerNoDoubt) {
    calc::Working working = Answered(0, {1});
    working.result.reset();
    EXPECT_FALSE(calc::CheckAnswer(working).doubtful());
}

} // namespace
