// The exact solutions of the searches' equations, for the inputs as typed: every real
// solution, in increasing order, exactly where it is a short decimal and otherwise to twelve
// digits, each right to within one unit of the last. The expected digits are known by
// construction (cash flows built from chosen roots) or were computed with an independent
// arbitrary-precision solver (Python's fractions and decimal modules at 60 digits).
#include "calc/ExactSeriesPeriods.h"
#include "calc/ExactSeriesRate.h"
#include "tests/support/TypedDecimal.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using calc::ExactSolution;
using calc::NoSolution;
using calc::SeriesTarget;

// A printed solution as digits and the power of its last digit: "100000000.000" is
// 100000000000e-3 and "−1.00000000000E-98" is -100000000000e-109, their twelve digits kept
// whole; an exact value of fewer digits has no trailing zeros: "10" is 1e1.
std::string Printed(const calc::Decimal& d) {
    return (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
}

std::string Printed(std::string text) {
    const std::string minus = "−";
    const bool negative = text.rfind(minus, 0) == 0;
    if (negative)
        text.erase(0, minus.size());
    long long exponent = 0;
    if (const auto e = text.find('E'); e != std::string::npos) {
        exponent = std::stoll(text.substr(e + 1));
        text.erase(e);
    }
    if (const auto point = text.find('.'); point != std::string::npos) {
        exponent -= static_cast<long long>(text.size() - point - 1);
        text.erase(point, 1);
    }
    text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
    for (; text.size() < 12 && text.size() > 1 && text.back() == '0'; ++exponent)
        text.pop_back();
    return (negative ? "-" : "") + text + "e" + std::to_string(exponent);
}

struct Row {
    std::string name;
    std::function<ExactSolution()> solve;
    std::vector<std::string> digits;      // every solution, increasing, as printed
    std::vector<int> multiplicities = {}; // where not all 1
    NoSolution none = NoSolution::None;   // why there is none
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
        {"NoAmountAboveZero",
         Unequal(PV, {"-100", "-200"}, "500"),
         {},
         {},
         NoSolution::NoPositiveAmount},
        {"NeverReachesItsTarget",
         Unequal(PV, {"100", "-300"}, "500"),
         {},
         {},
         NoSolution::NeverMeets},
        // 75 v + 75 v² + 75 v³ = 225 at v = 1: the rate is 0 itself.
        {"EqualAmountsAgainstTheirSum", Unequal(PV, {"75", "75", "75"}, "225"), {"0"}},
        // −3 u² + 6.3 u = 3.3 = −3 (u − 1)(u − 1.1): 0 and 10 %.
        {"FromTheFutureValueThroughZero", Unequal(FV, {"-3", "6.3"}, "3.3"), {"0", "10"}},
        // v − 10^−100 v² = 1: i ≈ −10^−100 (printed in percent) and v ≈ 10^100 near −100 %.
        {"ATinyRoot", Unequal(PV, {"1", "-1e-100"}, "1"), {"−100.000000000", "−1.00000000000E-98"}},
    };
}

std::vector<Row> EqualRows() {
    return {
        {"Mortgage", Equal(PV, 360, "600", "80000"), {"0.685998148446"}},
        // 3 / g + 3 / g² = 2E+31 at g near 3.9 × 10⁻¹⁶: the bracket reaches down to −100 %.
        {"ARootAHairAboveMinus100Percent", Equal(PV, 2, "3", "2e31"), {"−100.000000000"}},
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
        {"NoPayments", Equal(PV, -360, "600", "-80000"), {}, {}, NoSolution::EmptySum},
        {"AmountAndValueOfOtherSigns",
         Equal(FV, 10, "100", "-700"),
         {},
         {},
         NoSolution::SignsDiffer},
        // 7E-39 × (F/A, i, 3) × (1 + i) = 2E-7: i = 3057107087195.465… %, no filler zeros.
        {"BetweenATrillionAndAQuadrillion", Equal(FV, 3, "7E-39", "2E-7"), {"3.05710708720E+12"}},
        // One payment growing to 3.4E+38: i = 3.4E+78 − 100 %, exact but of 78 digits.
        {"AnExactValueOfManyDigits", Equal(FV, 1, "1e-38", "3.4e38"), {"3.40000000000E+78"}},
        // 1024 × (1/2 + … + 1/1024) = 1023 at 100 % exactly.
        {"AWholeRateOfTenPayments", Equal(PV, 10, "1024", "1023"), {"100"}},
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
        {"AtTheLimit", Periods(PV, "10", "100", "1000"), {}, {}, NoSolution::NotPositive},
        // 0^−n = 6 for no whole n.
        {"RateOfMinus100", Periods(PV, "-100", "100", "500"), {}, {}, NoSolution::NoWholePower},
        // (−2)^n = 1 + 63 = 64: n = 6 exactly, the only whole n.
        {"RateOfMinus300", Periods(FV, "-300", "1", "-21"), {"6"}},
        // (−2)^n = 1 + 64 = 65 for no whole n.
        {"RateOfMinus300Unmet", Periods(FV, "-300", "3", "-64"), {}, {}, NoSolution::NoWholePower},
    };
}

class ExactSolutions : public testing::TestWithParam<Row> {};

TEST_P(ExactSolutions, GiveEverySolutionToItsCertainDigits) {
    const Row& row = GetParam();
    const ExactSolution exact = row.solve();
    std::vector<std::string> printed, expected;
    std::vector<int> multiplicities;
    for (const calc::ExactRoot& r : exact.roots) {
        printed.push_back(Printed(r.value));
        multiplicities.push_back(r.multiplicity);
    }
    for (const std::string& text : row.digits)
        expected.push_back(Printed(text));
    EXPECT_EQ(printed, expected);
    if (!row.multiplicities.empty())
        EXPECT_EQ(multiplicities, row.multiplicities);
    else
        EXPECT_EQ(multiplicities, std::vector<int>(printed.size(), 1));
    EXPECT_EQ(exact.none, row.none);
}

std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(UnequalSeries, ExactSolutions, testing::ValuesIn(UnequalRows()), RowName);
INSTANTIATE_TEST_SUITE_P(EqualSeries, ExactSolutions, testing::ValuesIn(EqualRows()), RowName);
INSTANTIATE_TEST_SUITE_P(SeriesPeriods, ExactSolutions, testing::ValuesIn(PeriodRows()), RowName);

// A root that is a short decimal is said to be exact; twelve digits are not.
TEST(ExactSolution, SaysWhichRootsAreExact) {
    const ExactSolution two = Unequal(PV, {"224", "-125.4"}, "100")();
    ASSERT_EQ(two.roots.size(), 2u);
    EXPECT_TRUE(two.roots[0].exact && two.roots[1].exact);
    const ExactSolution mortgage = Equal(PV, 360, "600", "80000")();
    ASSERT_EQ(mortgage.roots.size(), 1u);
    EXPECT_FALSE(mortgage.roots[0].exact);
    EXPECT_TRUE(mortgage.monotone);
    EXPECT_FALSE(two.monotone);
}

// With 1 + i = −1 every odd n solves (−1)^n = −1; with 0, every n from 1 solves 0^n = 0.
TEST(ExactSolution, NamesWholeFamiliesOfPeriods) {
    EXPECT_EQ(Periods(FV, "-200", "1", "1")().family, calc::WholeFamily::Odd);
    EXPECT_EQ(Periods(FV, "-200", "1", "0")().family, calc::WholeFamily::Even);
    EXPECT_EQ(Periods(FV, "-100", "1", "1")().family, calc::WholeFamily::FromOne);
}

// The series that never meets its target says on which side it stays, from its value at 0.
TEST(ExactSolution, ANeverMetTargetIsComparedAtZero) {
    const ExactSolution exact = Unequal(PV, {"100", "-300"}, "500")();
    EXPECT_EQ(Printed(exact.atZeroRate), Printed(std::string("−200")));
    EXPECT_EQ(exact.side, -1);
}

// The check puts each printed solution back: seven digits of the left side, trailing zeros
// kept ("80000.00", "1.000000", "−21.00000"), exactly where the terms are 10^100 and cancel.
TEST(ExactSolution, PutsEachSolutionBack) {
    EXPECT_EQ(Printed(*Equal(PV, 360, "600", "80000")().roots.at(0).leftSide), "8000000e-2");
    const ExactSolution tiny = Unequal(PV, {"1", "-1e-100"}, "1")();
    ASSERT_EQ(tiny.roots.size(), 2u);
    EXPECT_EQ(Printed(*tiny.roots[1].leftSide), "1000000e-6");
    // "−100.000000000" is the rounding of a root just above −100 %, where nothing is defined.
    EXPECT_FALSE(tiny.roots[0].leftSide.has_value());
    EXPECT_EQ(Printed(*Periods(FV, "-300", "1", "-21")().roots.at(0).leftSide), "-2100000e-5");
}

// A pasted page of digits is cut to what the exact arithmetic takes, and the solution says so.
TEST(ExactSolution, SaysWhereTypedDigitsWereLeftOut) {
    const ExactSolution exact = Equal(PV, 10, "100." + std::string(200, '1'), "700")();
    ASSERT_EQ(exact.roots.size(), 1u);
    ASSERT_EQ(exact.shortened.size(), 1u);
    EXPECT_EQ(exact.shortened[0].role, calc::ShortenedInput::Role::Amount);
}

// A stop asked for ends the search for the roots at once.
TEST(ExactSolution, StopsWhenAsked) {
    const std::atomic<bool> stop{true};
    EXPECT_THROW(calc::ExactEqualSeriesRate(PV, 360, TypedDecimal("600"), TypedDecimal("80000"),
                                            calc::Stop(&stop)),
                 calc::Stopped);
}

} // namespace
