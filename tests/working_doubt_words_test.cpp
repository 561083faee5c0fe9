// The words of the mark on a doubtful answer, each clause chosen by what calc found: an
// extrapolated reading, an answer far from the exact solution it stands for, one a whole
// step or more away, an equation without a real solution. Texts written out in full.
#include "calc/ExactCompletion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "tests/support/TypedDecimal.h"
#include "working/DoubtWords.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Pairs the float that strtof reads with the typed digits, the form the series-rate functions take
// their amounts in.
calc::Typed<float> Held(const char* text) {
    return {std::strtof(text, nullptr), TypedDecimal(text)};
}

// The Computed is taken by value, so CompleteExactly fills in the exact solutions of this copy's
// working in place, and clauses that need the exact solution can then appear.
QStringList Clauses(calc::Computed computed) {
    calc::Working& working = computed.working;
    calc::CompleteExactly(working);
    return AnswerDoubtClauses(working);
}

// Four presses, one for each case: a rate far from its exact solution, an extrapolated reading
// that also lies far off (its extrapolation clause comes first), a periods answer more than one
// search step from the exact n, and a press with no doubt at all.
TEST(AnswerDoubtClauses, NameWhatTheNumbersShow) {
    const calc::Computed mortgage =
        calc::EqualSeriesRateFromPresentValue(360, Held("600"), Held("80000"));
    const calc::Computed extrapolated =
        calc::EqualSeriesRateFromPresentValue(10, Held("100"), Held("1200"));
    // Arguments are rate, amount and present value: 0.5 %, 1000 and 199996 give an exact n of
    // about 2169.36, which is 11.6 periods from the answer.
    const calc::Computed periods = calc::SeriesPeriodsFromPresentValue(
        {0.5, TypedDecimal("0.5")}, {1000, TypedDecimal("1000")}, {199996, TypedDecimal("199996")});
    const calc::Computed near = calc::EqualSeriesRateFromPresentValue(10, Held("100"), Held("700"));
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
    const calc::Working extrapolated =
        calc::EqualSeriesRateFromPresentValue(10, Held("100"), Held("1200")).working;
    EXPECT_EQ(
        AnswerDoubtClauses(extrapolated),
        QStringList{QStringLiteral("逐步搜索的读数是外推所得（目标值不在插值所连两步的值之间）")});
}

// An empty doubt means the whole text was read; a percent sign is read only in a rate field, and a
// long text is cut with an ellipsis both in its quoted text and in the value it was read as.
TEST(ReadingDoubt, SaysWhatTheTextWasReadAs) {
    const struct {
        const char* name;
        const char* text;
        bool percentField;
        const char* doubt;
    } cases[] = {
        {"read whole", "80000", false, ""},
        {"digit groups", "80,000", false, "「80,000」读作 80，其余字符未读入"},
        {"no number", "abc", false, "「abc」读作 0，其余字符未读入"},
        {"percent in a rate field", "10%", true, ""},
        {"percent in an amount field", "10%", false, "「10%」读作 10，其余字符未读入"},
        {"a long text is cut", "123456789012345678901234567890x", false,
         "「123456789012345678901234…」读作 1.2345678901234567890123…，其余字符未读入"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadingDoubt(ReadField(QString::fromUtf8(c.text)), c.percentField),
                  QString::fromUtf8(c.doubt))
            << c.name;
}

// No clauses give an empty QString; otherwise the clauses are joined by one separator, with a
// prefix before them and a full stop after.
TEST(DoubtNote, JoinsTheClausesIntoOneSentence) {
    EXPECT_EQ(DoubtNote({}), QString());
    EXPECT_EQ(DoubtNote({QStringLiteral("甲")}), QStringLiteral("存疑：甲。"));
    EXPECT_EQ(DoubtNote({QStringLiteral("甲"), QStringLiteral("乙")}),
              QStringLiteral("存疑：甲；乙。"));
}

} // namespace
