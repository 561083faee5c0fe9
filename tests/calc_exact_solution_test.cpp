// The exact solutions of the searches' equations, for the inputs as typed: every real
// solution, in increasing order, to the digits that are certain. The expected digits are
// known by construction (cash flows built from chosen roots) or were computed with an
// independent arbitrary-precision solver.
#include "calc/ExactSeriesPeriods.h"
#include "calc/ExactSeriesRate.h"
#include "tests/support/TypedDecimal.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using calc::ExactSolution;
using calc::SeriesTarget;

struct Row {
    std::string name;
    std::function<ExactSolution()> solve;
    std::vector<std::string> digits;      // every solution, increasing; none: no real solution
    std::vector<int> multiplicities = {}; // where not all 1
    std::string says = {};                // a fragment of the reason or of a note
};

std::vector<calc::Decimal> Amounts(const std::vector<std::string>& texts) {
    std::vector<calc::Decimal> amounts;
    for (const std::string& t : texts)
        amounts.push_back(TypedDecimal(t));
    return amounts;
}

std::function<ExactSolution()> Unequal(SeriesTarget target, std::vector<std::string> amounts,
                                       std::string value) {
    return
        [=] { return calc::ExactUnequalSeriesRate(target, Amounts(amounts), TypedDecimal(value)); };
}

std::function<ExactSolution()> Equal(SeriesTarget target, int n, std::string amount,
                                     std::string value) {
    return [=] {
        return calc::ExactEqualSeriesRate(target, n, TypedDecimal(amount), TypedDecimal(value));
    };
}

std::function<ExactSolution()> Periods(SeriesTarget target, std::string rate, std::string amount,
                                       std::string value) {
    return [=] {
        return calc::ExactSeriesPeriods(target, TypedDecimal(rate), TypedDecimal(amount),
                                        TypedDecimal(value));
    };
}

constexpr auto PV = SeriesTarget::PresentValue;
constexpr auto FV = SeriesTarget::FutureValue;

std::vector<std::string> Repeated(const std::string& text, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), text);
}

std::vector<std::string> Bond() {
    std::vector<std::string> coupons = Repeated("10", 19);
    coupons.push_back("110");
    return coupons;
}

std::vector<std::string> TwentyMixed() {
    std::vector<std::string> amounts;
    for (int k = 1; k <= 20; ++k)
        amounts.push_back(std::to_string(k * 37 % 50 - 20));
    return amounts;
}

std::vector<Row> UnequalRows() {
    return {
        // −100 + 224 v − 125.4 v² = −100 (1 − 1.1 v)(1 − 1.14 v)
        {"TwoRootsFourPercentApart", Unequal(PV, {"224", "-125.4"}, "100"), {"10", "14"}},
        {"TwoRootsAFractionOfAStepApart",
         Unequal(PV, {"221", "-122.1016"}, "100"),
         {"10.2", "10.8"}},
        // −100 (1 − 1.1 v)(1 − 1.105 v)
        {"TwoRootsHalfAPercentApart", Unequal(PV, {"220.5", "-121.55"}, "100"), {"10", "10.5"}},
        // −100 (1 − 1.15 v)²: the curve touches the target
        {"DoubleRoot", Unequal(PV, {"230", "-132.25"}, "100"), {"15"}, {2}},
        // −100 (1 − 1.05 v)(1 − 1.06 v)(1 − 1.12 v)
        {"ThreeRoots", Unequal(PV, {"323", "-347.62", "124.656"}, "100"), {"5", "6", "12"}},
        {"RootBelowMinus99Percent",
         Unequal(PV, {"1000", "-1"}, "900"),
         {"−99.8999098376", "11.0110209487"}},
        // −100 (1 − 201 v)(1 − 1.1 v)
        {"RootAbove10000Percent", Unequal(PV, {"20210", "-22110"}, "100"), {"10", "20000"}},
        {"ProjectWithACleanUpCost",
         Unequal(PV, {"1176.47", "860.23", "844.29", "974.12", "-8009.01"}, "732.64"),
         {"79.7747287048", "88.9204078100"}},
        {"TwoSignChanges",
         Unequal(PV, {"-100", "250", "-100"}, "40"),
         {"−45.5686021541", "10.6511732113"}},
        {"TwentyCouponsOfABondAtPar", Unequal(PV, Bond(), "100"), {"10"}},
        {"TwentyAmountsOfBothSigns", Unequal(PV, TwentyMixed(), "100"), {"2.33161121217"}},
        // 100 u² + 100 u = 231 at u = 1.1
        {"FromTheFutureValue", Unequal(FV, {"100", "100"}, "231"), {"10"}},
        {"NoAmountAboveZero", Unequal(PV, {"-100", "-200"}, "500"), {}, {}, "都不大于 0"},
        {"NeverReachesItsTarget",
         Unequal(PV, {"100", "-300"}, "500"),
         {},
         {},
         "处最大，约为 8.333333，小于目标 500"},
    };
}

std::vector<Row> EqualRows() {
    return {
        {"Mortgage", Equal(PV, 360, "600", "80000"), {"0.685998148446"}},
        {"ATinyPresentValue", Equal(PV, 10, "1", "1e-6"), {"100000000.000"}},
        {"TypedDigitsSingleCannotHold", Equal(PV, 12, "100", "1199.99"), {"0.000128205895250"}},
        {"ExtrapolatedBelowTheFirstStep", Equal(PV, 10, "100", "1200"), {"−3.18463463153"}},
        {"AWholeRate", Equal(PV, 1, "100", "50"), {"100"}},
        {"NoInterest", Equal(FV, 10, "100", "1000"), {"0"}},
        {"NearMinus100Percent", Equal(PV, 1, "100", "1000000"), {"−99.99"}},
        {"Huge", Equal(PV, 1, "100", "1e-30"), {"1.00000000000E+34"}},
        {"BeyondTheSearch", Equal(PV, 1, "100", "0.5"), {"19900"}},
        {"TheLongestSeries", Equal(PV, 32767, "600", "60000"), {"1.00000000000"}},
        {"ANegativePair", Equal(PV, 10, "-100", "-700"), {"7.07282083663"}},
        {"NoPayments", Equal(PV, -360, "600", "-80000"), {}, {}, "空和"},
        {"AmountAndValueOfOtherSigns", Equal(FV, 10, "100", "-700"), {}, {}, "同号"},
    };
}

std::vector<Row> PeriodRows() {
    return {
        {"FromTheFutureValue", Periods(FV, "10", "100", "1000"), {"7.27254089734"}},
        {"FromThePresentValue", Periods(PV, "10", "100", "999"), {"72.4765737843"}},
        {"NearTheLimitOfThePresentValue", Periods(PV, "0.5", "1000", "199996"), {"2169.36104902"}},
        {"AWholeNumber", Periods(FV, "100", "1", "3"), {"2"}},
        {"ANegativeTarget", Periods(FV, "10", "100", "-500"), {"−7.27254089734"}},
        {"TinyValues", Periods(FV, "1e-20", "1e-20", "1e-20"), {"1"}},
        {"AtTheLimit", Periods(PV, "10", "100", "1000"), {}, {}, "1 − PV·i/A = 0 不是正数"},
        {"RateOfMinus100", Periods(PV, "-100", "100", "500"), {}, {}, "1 + i = 0 不是正数"},
    };
}

class ExactSolutions : public testing::TestWithParam<Row> {};

TEST_P(ExactSolutions, GiveEverySolutionToItsCertainDigits) {
    const Row& row = GetParam();
    const ExactSolution exact = row.solve();
    std::vector<std::string> digits;
    std::vector<int> multiplicities;
    for (const calc::RealSolution& s : exact.solutions) {
        digits.push_back(s.digits);
        multiplicities.push_back(s.multiplicity);
    }
    EXPECT_EQ(digits, row.digits) << exact.why;
    if (!row.multiplicities.empty())
        EXPECT_EQ(multiplicities, row.multiplicities);
    else
        EXPECT_EQ(multiplicities, std::vector<int>(digits.size(), 1));
    EXPECT_EQ(exact.why.empty(), !digits.empty()) << exact.why;
    if (!row.says.empty()) {
        std::string said = exact.why;
        for (const std::string& note : exact.notes)
            said += note;
        EXPECT_NE(said.find(row.says), std::string::npos) << said;
    }
}

std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(UnequalSeries, ExactSolutions, testing::ValuesIn(UnequalRows()), RowName);
INSTANTIATE_TEST_SUITE_P(EqualSeries, ExactSolutions, testing::ValuesIn(EqualRows()), RowName);
INSTANTIATE_TEST_SUITE_P(SeriesPeriods, ExactSolutions, testing::ValuesIn(PeriodRows()), RowName);

// The equation is written with the numbers as typed, not as single precision holds them,
// and with no (P/A, i, n) where n payments make an empty sum.
TEST(ExactSolution, WritesTheEquationAsTyped) {
    EXPECT_EQ(Equal(PV, 12, "100", "1199.99")().equation, "100 × (P/A, i, 12) = 1199.99");
    EXPECT_EQ(Equal(FV, 10, "90.9090909", "1500")().equation,
              "90.9090909 × (F/A, i, 10) × (1 + i) = 1500");
    EXPECT_EQ(Unequal(PV, {"224", "-125.4"}, "100")().equation,
              "224 × (1 + i)^−1 − 125.4 × (1 + i)^−2 = 100");
    EXPECT_EQ(Periods(FV, "10", "100", "1000")().equation, "100 × [(1 + 0.1)^n − 1] / 0.1 = 1000");
    EXPECT_TRUE(Equal(PV, -360, "600", "-80000")().equation.empty());
}

// A pasted page of digits is cut to what the exact arithmetic takes, and the working says so.
TEST(ExactSolution, SaysWhereTypedDigitsWereLeftOut) {
    const ExactSolution exact = Equal(PV, 10, "100." + std::string(200, '1'), "700")();
    ASSERT_EQ(exact.solutions.size(), 1u);
    bool noted = false;
    for (const std::string& note : exact.notes)
        noted = noted || note.find("前 60 位") != std::string::npos;
    EXPECT_TRUE(noted);
}

} // namespace
