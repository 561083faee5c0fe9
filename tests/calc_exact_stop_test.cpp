// An exact solution called off stops where it next looks at its stop, whichever look that is:
// a stop that turns true at the k-th look makes the solver throw Stopped at that very look,
// for every k from the first look to the last. The slow steps (the Sturm sequences, the
// polynomial's making, its conversion to floats, the isolation and narrowing of the roots,
// the proofs of the printed digits) each look, so the solver never runs on unseen; how often
// they look in time is measured in bench/working_bench.cpp, not here.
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

constexpr auto PV = SeriesTarget::PresentValue;
constexpr auto FV = SeriesTarget::FutureValue;

using Solve = std::function<ExactSolution(const calc::Stop&)>;

std::vector<calc::Decimal> Amounts(const std::vector<std::string>& texts) {
    std::vector<calc::Decimal> amounts;
    for (const std::string& t : texts)
        amounts.push_back(TypedDecimal(t));
    return amounts;
}

Solve Unequal(SeriesTarget target, std::vector<std::string> amounts, std::string value) {
    return [=](const calc::Stop& stop) {
        return calc::ExactUnequalSeriesRate(target, Amounts(amounts), TypedDecimal(value), stop);
    };
}

Solve Equal(SeriesTarget target, int n, std::string amount, std::string value) {
    return [=](const calc::Stop& stop) {
        return calc::ExactEqualSeriesRate(target, n, TypedDecimal(amount), TypedDecimal(value),
                                          stop);
    };
}

Solve Periods(SeriesTarget target, std::string rate, std::string amount, std::string value) {
    return [=](const calc::Stop& stop) {
        return calc::ExactSeriesPeriods(target, TypedDecimal(rate), TypedDecimal(amount),
                                        TypedDecimal(value), stop);
    };
}

// Twenty amounts of sixty digits from 1E-38 to 1E+38, signs mixed, as the window's slowest
// typed press gives them: Sturm sequences of numbers tens of thousands of digits long.
std::vector<std::string> SixtyDigitAmounts() {
    std::vector<std::string> amounts;
    for (int k = 0; k < 20; ++k) {
        std::string digits;
        for (int j = 0; j < 59; ++j)
            digits += static_cast<char>('0' + (j * 7 + k) % 10);
        amounts.push_back((k % 3 == 1 ? "-1." : "1.") + digits + "e" + std::to_string(-38 + 4 * k));
    }
    return amounts;
}

std::string Printed(const ExactSolution& s) {
    std::string text = std::to_string(static_cast<int>(s.none));
    for (const calc::ExactRoot& r : s.roots)
        text += " " + PlainDecimal(r.value) + "x" + std::to_string(r.multiplicity);
    return text;
}

struct Row {
    std::string name;
    Solve solve;
};

class ExactStop : public testing::TestWithParam<Row> {};

TEST_P(ExactStop, StopsAtEveryLookItIsToldTo) {
    const Solve& solve = GetParam().solve;
    // Looked at but never stopped, the solver gives what it gives without a stop.
    long looks = 0;
    const ExactSolution whole = solve(calc::Stop([&looks] {
        ++looks;
        return false;
    }));
    EXPECT_EQ(Printed(whole), Printed(solve(calc::Stop())));
    ASSERT_GT(looks, 0);
    for (long k = 1; k <= looks; ++k) {
        long seen = 0;
        const calc::Stop stop([&seen, k] { return ++seen >= k; });
        EXPECT_THROW(solve(stop), calc::Stopped) << "look " << k << " of " << looks;
        // Thrown at the look that saw the stop: none after it.
        ASSERT_EQ(seen, k) << "look " << k << " of " << looks;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Solutions, ExactStop,
    testing::Values(
        // One root among twenty amounts of sixty digits.
        Row{"TwentySixtyDigitAmounts", Unequal(FV, SixtyDigitAmounts(), "1e38")},
        // The double root: the square-free part, and the multiplicity from gcd(p, p′).
        Row{"DoubleRoot", Unequal(PV, {"230", "-132.25"}, "100")},
        // Roots on both sides of 0: the mirrored polynomial's sequence and isolation too.
        Row{"RootsBothSidesOfZero", Unequal(PV, {"1000", "-1"}, "900")},
        Row{"ThreeRoots", Unequal(PV, {"323", "-347.62", "124.656"}, "100")},
        // The equal series: its bracket, the bounds of powers and the digits' proof.
        Row{"Mortgage", Equal(PV, 360, "600", "80000")},
        Row{"LongestEqualSeries", Equal(FV, 32767, "1e-30", "7e20")},
        // The periods: powers of fractional exponents compared, up to the whole 2 where
        // 2^n = 1 + 3 · 100 %.
        Row{"Periods", Periods(FV, "100", "1", "3")}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
