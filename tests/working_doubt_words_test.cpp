// The words of the mark on a doubtful answer, each clause chosen by what calc found: an
// extrapolated reading, an answer far from the exact solution it stands for, one a whole
// step or more away, an equation without a real solution. Texts written out in full.
#include "calc/ExactCompletion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "tests/support/TypedDecimal.h"
#include "working/ExactWords.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

calc::Typed<float> Held(const char* text) {
    return {std::strtof(text, nullptr), TypedDecimal(text)};
}

QStringList Clauses(calc::Working working) {
    calc::CompleteExactly(working);
    return AnswerDoubtClauses(working);
}

TEST(AnswerDoubtClauses, NameWhatTheNumbersShow) {
    calc::Working mortgage, extrapolated, periods, near;
    calc::EqualSeriesRateFromPresentValue(360, Held("600"), Held("80000"), &mortgage);
    calc::EqualSeriesRateFromPresentValue(10, Held("100"), Held("1200"), &extrapolated);
    calc::SeriesPeriodsFromPresentValue({0.5, TypedDecimal("0.5")}, {1000, TypedDecimal("1000")},
                                        {199996, TypedDecimal("199996")}, &periods);
    calc::EqualSeriesRateFromPresentValue(10, Held("100"), Held("700"), &near);
    EXPECT_EQ(Clauses(mortgage),
              QStringList{QStringLiteral("与精确解 i = 0.685998148446 %/期 相差约 25.7%")});
    EXPECT_EQ(
        Clauses(extrapolated),
        (QStringList{QStringLiteral("逐步搜索的读数是外推所得（目标值不在插值所连两步的值之间）"),
                     QStringLiteral("与精确解 i = −3.18463463153 %/期 相差约 18.8%")}));
    EXPECT_EQ(Clauses(periods), QStringList{QStringLiteral(
                                    "与精确解 n = 2169.36104902 期 相差 11.6 期，超过搜索的一步")});
    EXPECT_TRUE(Clauses(near).isEmpty());
}

// Before the exact solution arrives only the extrapolation is named.
TEST(AnswerDoubtClauses, WaitForTheExactSolution) {
    calc::Working extrapolated;
    calc::EqualSeriesRateFromPresentValue(10, Held("100"), Held("1200"), &extrapolated);
    EXPECT_EQ(
        AnswerDoubtClauses(extrapolated),
        QStringList{QStringLiteral("逐步搜索的读数是外推所得（目标值不在插值所连两步的值之间）")});
}

} // namespace
