// The working as text, a page a student can hand in: the answer and the exact solutions
// first, then the formula, the givens, the steps as an aligned table, the interpolation in
// proportion form and the check; numbers as a person writes them.
#include "calc/AnnuityFactors.h"
#include "calc/ExactCompletion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/SingleSumFactors.h"
#include "common/NumberText.h"
#include "working/WorkingPage.h"
#include "working/WorkingText.h"

#include <gtest/gtest.h>

namespace {

QString LineStartingWith(const QString& text, const QString& start) {
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(start))
            return line;
    return {};
}

TEST(WorkingText, ReadsLikeATextbookSolution) {
    auto [outcome, working] = calc::EqualSeriesRateFromPresentValue(360, 600, 80000);
    ASSERT_TRUE(outcome.ok());
    // Until the exact solution is found, its line says so.
    EXPECT_EQ(LineStartingWith(WorkingText(working, NumberText(outcome.value())),
                               QStringLiteral("精确解")),
              QStringLiteral("精确解：计算中…"));
    calc::CompleteExactly(working);
    const QString text = WorkingText(working, NumberText(outcome.value()));
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(text, QStringLiteral(
                        "等额系列求利率（根据现值）\n"
                        "结果：利率 i = 0.8625664 %/期（窗口显示为“.8625664”）\n"
                        "精确解：i = 0.685998148446 %/期，与结果相差 0.176568263 %/期（解方程 "
                        "600 × (P/A, i, 360) = 80000）\n"
                        "公式：PV = A × (P/A, i, n) = A × [1 − (1 + i)⁻ⁿ] / i\n"
                        "已知：每期的金额 A = 600\n"
                        "已知：期数 n = 360 期\n"
                        "已知：现值 PV = 80000\n"
                        "逐步搜索：\n"
                        "  利率 i (%/期)     现值 PV\n"
                        "              0      216000   ← 前一步\n"
                        "              1   58330.984   ← 达到目标\n"
                        "              2   29975.957\n"
                        "              3   19999.514\n"
                        "              4   14999.993\n"
                        "插值：(i − i₁) / (i₂ − i₁) = (S₁ − T) / (S₁ − S₂)\n"
                        "　　　(i − 0) / (1 − 0) = (216000 − 80000) / (216000 − 58330.984)\n"
                        "　　　i = 0 + (216000 − 80000) / (216000 − 58330.984) × (1 − 0) = "
                        "0.8625664304\n"
                        "　　　其中 i₁、i₂ 是相邻两步，S₁、S₂ 是这两步的值，T = 80000 是目标。\n"
                        "查表：(P/A, i, n) 表中 n = 360 时 i = 0% 与 1% 两格\n"
                        "验算：600 × (P/A, 0.685998148446 %, 360) = 80000.00\n"
                        "说明：n ≥ 1 时 Σ 随利率单调变化，取遍 0 到 ∞ 之间的每个值：方程在 i > "
                        "−100 %/期 上恰有一个解。\n"));
}

// A reading carried past both steps is not called "达到目标".
TEST(WorkingText, NamesAnExtrapolatedReading) {
    auto [outcome, working] = calc::EqualSeriesRateFromPresentValue(10, 100, 1200);
    ASSERT_TRUE(outcome.ok());
    const QString text = WorkingText(working, NumberText(outcome.value()));
    SCOPED_TRACE(text.toStdString());
    EXPECT_FALSE(text.contains(QStringLiteral("达到目标")));
    EXPECT_EQ(LineStartingWith(text, QStringLiteral("              1")).simplified().toStdString(),
              "1 947.1304 ← 目标未达到：按前两步外推");
    EXPECT_TRUE(text.contains(QStringLiteral("读数是这两步连线的延长")));
    EXPECT_TRUE(LineStartingWith(text, QStringLiteral("结果："))
                    .startsWith(QStringLiteral("结果：利率 i = −3.78289 %/期")));
}

TEST(WorkingText, SaysWhyThereIsNoResult) {
    auto [outcome, working] = calc::SeriesPeriodsFromPresentValue(10, 100, 1000);
    ASSERT_FALSE(outcome.ok());
    calc::CompleteExactly(working);
    const QString text = WorkingText(working, QString());
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(LineStartingWith(text, QStringLiteral("原因：")).contains(QStringLiteral("10000")));
    EXPECT_EQ(LineStartingWith(text, QStringLiteral("精确解")), QStringLiteral("精确解：无实数解"));
    EXPECT_TRUE(
        LineStartingWith(text, QStringLiteral("　　　　方程 100 × [1 − (1 + 0.1)⁻ⁿ] / 0.1 = 1000"))
            .contains(QStringLiteral("1 − PV·i/A = 0 不是正数")));
    EXPECT_TRUE(LineStartingWith(text, QStringLiteral("结果：")).isEmpty());
}

// Numbers as a person writes them, and a word where single precision moved the last digit.
TEST(WorkingText, WritesAFactorWithItsNumbers) {
    auto [outcome, working] = calc::SingleSumPresentFactor(calc::Interest::Compound, 10, 10);
    ASSERT_TRUE(outcome.ok());
    const QString text = WorkingText(working, QStringLiteral("0") + NumberText(outcome.value()));
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(LineStartingWith(text, QStringLiteral("结果：")),
              QStringLiteral("结果：(P/F, 10%, 10) = 0.3855433（窗口显示为“0 .3855433”）"));
    EXPECT_TRUE(text.contains(QStringLiteral("\n公式：(P/F, i, n) = (1 + i)⁻ⁿ\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n已知：利率 i = 10 %/期\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n计算：i = 10 % = 0.1\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\n代入：(P/F, 10%, 10) = (1 + 10%)⁻¹⁰ = 0.3855433\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n计算：1 + i = 1.1\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("单精度")));
    EXPECT_TRUE(LineStartingWith(text, QStringLiteral("精确解")).isEmpty());
}

// A negative rate is written "(1 − 99.9 %)" and a negative number that is subtracted is put
// in parentheses, as on paper.
TEST(WorkingText, WritesNegativeNumbersAsOnPaper) {
    auto [loanOutcome, loan] =
        calc::UnequalSeriesRateFromPresentValue(std::vector<float>{1000, -1}, 900);
    ASSERT_TRUE(loanOutcome.ok());
    calc::CompleteExactly(loan);
    // The check puts back the printed digits: so near −100 % their last unit moves the
    // seventh digit of the left side (900.000344545… by Python's fractions).
    EXPECT_TRUE(WorkingText(loan, QString())
                    .contains(QStringLiteral("\n验算：1000 × (1 − 99.8999098376 %)⁻¹ − 1 × "
                                             "(1 − 99.8999098376 %)⁻² = 900.0003\n")));
    const auto [projectOutcome, project] = calc::UnequalSeriesRateFromPresentValue(
        std::vector<float>{1176.47f, 860.23f, 844.29f, 974.12f, -8009.01f}, 732.64f);
    ASSERT_TRUE(projectOutcome.ok());
    EXPECT_TRUE(WorkingText(project, QString())
                    .contains(QStringLiteral("(i − 0) / (1 − 0) = (−4153.9 − 732.64) / "
                                             "(−4153.9 − (−3856.6265))\n")));
}

// The rich text: the steps as a table with the numbers right-aligned, exponents raised,
// and the link to the textbook table the interpolation read.
TEST(WorkingText, RichTextHasATableAndSuperscripts) {
    auto [outcome, working] = calc::EqualSeriesRateFromPresentValue(360, 600, 80000);
    ASSERT_TRUE(outcome.ok());
    const QString html = HtmlText(PageOf(working, NumberText(outcome.value())));
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"right\">58330.984</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("(1 + i)<sup>−n</sup>")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"orvanta-table:PA?n=360&amp;i1=0&amp;i2=1\"")));
}

} // namespace
