// The lines a working writes about a search's exact solutions, press by press through calc:
// every root printed, exactly where it is a short decimal, with no "?" and no zero where no
// digit is known. The expected lines are written out; the roots were checked with Python's
// fractions and decimal modules at 60 digits.
#include "calc/ExactCompletion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "common/NumberText.h"
#include "tests/support/TypedDecimal.h"
#include "working/WorkingText.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using calc::Typed;

// A float for the series-rate presses, whose amounts are single precision.
Typed<float> Held(const char* text) {
    return {std::strtof(text, nullptr), TypedDecimal(text)};
}

// A double for the periods presses, which take double arguments.
Typed<double> Field(const char* text) {
    return {std::strtod(text, nullptr), TypedDecimal(text)};
}

// The press is held as a function, so calc runs inside each test case rather than while the
// parameter list is being built.
struct Row {
    std::string name;
    std::function<calc::Computed()> press;
    std::vector<std::string> lines; // the lines that begin "精确解", "共" or "　　　　方程"
};

std::vector<Row> Rows() {
    using namespace calc;
    return {
        {"ThreeEqualAmountsAgainstTheirSum",
         [] {
             // The three amounts add up to the target, so at i = 0 the series equals 225, and that
             // is the root printed.
             return UnequalSeriesRateFromPresentValue({Held("75"), Held("75"), Held("75")},
                                                      Held("225"));
         },
         {"精确解：i = 0 %/期，与结果相差 0 %/期（解方程 75 × (1 + i)⁻¹ + 75 × (1 + i)⁻² + 75 × "
          "(1 + i)⁻³ = 225）"}},
        {"ZeroAndTenFromAFutureValue",
         [] {
             // Both roots can be checked by hand: at i = 0, −3 + 6.3 = 3.3, and at i = 10 %, −3 ×
             // 1.21 + 6.3 × 1.1 = −3.63 + 6.93 = 3.3.
             return UnequalSeriesRateFromFutureValue({Held("-3"), Held("6.3")}, Held("3.3"));
         },
         {"共 2 个实数解（方程 −3 × (1 + i)² + 6.3 × (1 + i)¹ = 3.3，i > −100 %/期）：",
          "精确解：i = 0 %/期，与结果相差 −0.00008830022125 %/期",
          "精确解：i = 10 %/期，与结果相差 −10.0000883 %/期"}},
        {"ATinyRoot",
         [] {
             // With x = 1 + i the equation becomes x² − x + 1E-100 = 0, whose roots are x ≈
             // 1E-100, that is i just above −100 %, and x ≈ 1 − 1E-100, that is i ≈ −1E-98 %.
             return UnequalSeriesRateFromPresentValue({Held("1"), Held("-1e-100")}, Held("1"));
         },
         {"共 2 个实数解（方程 1 × (1 + i)⁻¹ − 1E-100 × (1 + i)⁻² = 1，i > −100 %/期）：",
          "精确解：i = −100.000000000 %/期，与结果相差 100 %/期",
          "精确解：i = −1.00000000000E-98 %/期，与结果相差 1 × 10⁻⁹⁸ %/期"}},
        // 3057107087195.465… % to twelve digits: no zeros after them.
        {"BetweenATrillionAndAQuadrillion",
         [] { return EqualSeriesRateFromFutureValue(3, Held("7E-39"), Held("2E-7")); },
         {"精确解：i = 3.05710708720E+12 %/期（解方程 7E-39 × (F/A, i, 3) × (1 + i) = 2E-07）"}},
        // Exactly 3.4E+78 − 100 %, 78 digits: twelve of them.
        {"AnExactValueOfManyDigits",
         [] { return EqualSeriesRateFromFutureValue(1, Held("1e-38"), Held("3.4e38")); },
         {"精确解：i = 3.40000000000E+78 %/期（解方程 1E-38 × (F/A, i, 1) × (1 + i) = 3.4E+38）"}},
        // 1 + i = −2: (−2)⁶ = 1 + 63.
        {"PeriodsAtMinus300Percent",
         [] { return SeriesPeriodsFromFutureValue(Field("-300"), Field("1"), Field("-21")); },
         {"精确解：n = 6 期（解方程 1 × [(1 − 3)ⁿ − 1] / −3 = −21）"}},
        {"NoWholePeriodsAtMinus300Percent",
         [] { return SeriesPeriodsFromFutureValue(Field("-300"), Field("3"), Field("-64")); },
         {"精确解：无实数解",
          "　　　　方程 3 × [(1 − 3)ⁿ − 1] / −3 = −64：1 + i = −2 不是正数：(1 + i)ⁿ 只在 n "
          "为整数时有实数值，(−2)ⁿ 与 65 的绝对值相等时 n 约为 "
          "6.02237，不是整数：方程没有实数解。"}},
        {"NeverMeetsItsTarget",
         [] {
             // At i = 0 the series is 100 − 300 = −200, below 500, and it never crosses the
             // target, so the expected lines say there is no real solution.
             return UnequalSeriesRateFromPresentValue({Held("100"), Held("-300")}, Held("500"));
         },
         {"精确解：无实数解",
          "　　　　方程 100 × (1 + i)⁻¹ − 300 × (1 + i)⁻² = 500：按 Sturm 定理计数，方程在 i > "
          "−100 %/期 上的实根个数为 0，系列的值减去目标在这一范围内不变号；i = 0 时系列的值是各期"
          "金额之和，为 −200，小于目标 500，所以在 i > −100 %/期 上处处小于目标。"}},
    };
}

class ExactLinesOfAPress : public testing::TestWithParam<Row> {};

// Each case runs its press, completes the exact solutions, and writes the text with the answer's
// digits when the outcome is ok and with an empty answer otherwise.
TEST_P(ExactLinesOfAPress, PrintEveryRootToItsCertainDigits) {
    const Row& row = GetParam();
    auto [outcome, working] = row.press();
    calc::CompleteExactly(working);
    const QString text =
        WorkingText(working, outcome.ok() ? NumberText(outcome.value()) : QString());
    // Only lines beginning with the three prefixes are kept, in order of appearance, so the
    // comparison checks the exact lines and their count without depending on the rest of the page.
    std::vector<std::string> lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("精确解")) || line.startsWith(QStringLiteral("共")) ||
            line.startsWith(QStringLiteral("　　　　方程")))
            lines.push_back(line.toStdString());
    EXPECT_EQ(lines, row.lines) << text.toStdString();
    // A "?" anywhere in the whole text fails the case, even outside the filtered lines.
    EXPECT_FALSE(text.contains(QStringLiteral("?")));
}

// Rows() is evaluated once, when the suite is instantiated, and each case is named after its row's
// name field.
INSTANTIATE_TEST_SUITE_P(Working, ExactLinesOfAPress, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
