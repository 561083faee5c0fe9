// The working as text: the displayed result, the interpolation with its numbers and the
// exact solution to at least ten significant digits, or the reason there is no result.
#include "calc/AnnuityFactors.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "common/NumberText.h"
#include "working/WorkingText.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString LineStartingWith(const QString& text, const QString& start) {
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(start))
            return line;
    return {};
}

TEST(WorkingText, ShowsTheSearchTheResultAndTheExactRate) {
    calc::Working working;
    const calc::Outcome outcome = calc::EqualSeriesRateFromPresentValue(360, 600, 80000, &working);
    ASSERT_TRUE(outcome.ok());
    const QString displayed = NumberText(outcome.value());
    const QString text = WorkingText(working, displayed);
    SCOPED_TRACE(text.toStdString());

    EXPECT_TRUE(text.startsWith(QStringLiteral("等额系列求利率（根据现值）\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("公式：PV = A × (P/A, i, n)")));
    EXPECT_TRUE(text.contains(displayed));
    EXPECT_TRUE(text.contains(QStringLiteral("已知：期数 n = 360 期")));
    // The two bracketing steps with their sums, marked in the table.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n  0 +216000  ← 前一步\\n"))));
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("\\n  1 +58330.984  ← 达到目标\\n"))));
    EXPECT_EQ(
        LineStartingWith(text, QStringLiteral("插值：")),
        QStringLiteral("插值：i = i₁ + (S₁ − T) / (S₁ − S₂) × (i₂ − i₁) = 0 + (216000 − 80000) / "
                       "(216000 − 58330.984) × (1 − 0) = 0.8625664304"));
    const QString exact = LineStartingWith(text, QStringLiteral("精确解"));
    EXPECT_TRUE(exact.startsWith(QStringLiteral("精确解：i = 0.685998148")));
    EXPECT_TRUE(exact.contains(QStringLiteral("与结果相差 0.176568")));
    EXPECT_TRUE(exact.contains(QStringLiteral("600 × (P/A, i, 360) = 80000")));
}

TEST(WorkingText, ShowsTheClosedFormOfThePeriods) {
    calc::Working working;
    const calc::Outcome outcome = calc::SeriesPeriodsFromFutureValue(10, 100, 1000, &working);
    ASSERT_TRUE(outcome.ok());
    const QString text = WorkingText(working, NumberText(outcome.value()));
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(NumberText(outcome.value())));
    EXPECT_TRUE(LineStartingWith(text, QStringLiteral("精确解"))
                    .startsWith(QStringLiteral("精确解：n = 7.27254089734 期")));
    EXPECT_TRUE(text.contains(QStringLiteral("即公式解 n = ln(1 + FV·i/A) / ln(1 + i)")));
}

TEST(WorkingText, SaysWhyThereIsNoResult) {
    calc::Working working;
    const calc::Outcome outcome = calc::SeriesPeriodsFromPresentValue(10, 100, 1000, &working);
    ASSERT_FALSE(outcome.ok());
    const QString text = WorkingText(working, QString());
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(LineStartingWith(text, QStringLiteral("原因：")).contains(QStringLiteral("10000")));
    EXPECT_EQ(LineStartingWith(text, QStringLiteral("精确解")), QStringLiteral("精确解：无实数解"));
    EXPECT_TRUE(LineStartingWith(text, QStringLiteral("方程 100 × [1 − (1 + 0.1)^−n] / 0.1 = 1000"))
                    .contains(QStringLiteral("1 − PV·i/A = 0 不是正数")));
    EXPECT_TRUE(LineStartingWith(text, QStringLiteral("结果：")).isEmpty());
}

TEST(WorkingText, WritesAFactorWithItsNumbers) {
    calc::Working working;
    const calc::Outcome outcome = calc::OrdinaryAnnuityPresentFactor(12, 1, &working);
    ASSERT_TRUE(outcome.ok());
    const QString displayed = NumberText(outcome.value());
    const QString text = WorkingText(working, displayed);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(displayed));
    EXPECT_TRUE(text.contains(QStringLiteral("公式：(P/A, i, n) = [1 − (1 + i)^−n] / i")));
    EXPECT_TRUE(text.contains(QStringLiteral("已知：利率 r = 12 %/期")));
    EXPECT_TRUE(text.contains(QStringLiteral("计算：i = r / 100 = 0.12")));
    EXPECT_TRUE(LineStartingWith(text, QStringLiteral("精确解")).isEmpty());
}

} // namespace
