#include "common/Doubts.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The working of a rate search: the two steps it joined, its target and answer, and the
// exact rates of its equation.
calc::Working RateSearch(calc::SearchStep before, calc::SearchStep at, double target,
                         std::optional<double> result, std::vector<double> exact) {
    calc::Working working;
    working.result = result;
    // Extrapolated where the target lies beyond both sums the reading joined.
    const bool between =
        std::min(before.sum, at.sum) <= target && target <= std::max(before.sum, at.sum);
    working.interpolation = calc::Interpolation{before, at, target, result.value_or(0.0), !between};
    // Moved in, not assigned from literals, which GCC 12 warns about falsely (-Wrestrict).
    calc::ExactSolution solution;
    solution.equation = std::string("A × (P/A, i, n) = PV");
    solution.symbol = std::string("i");
    solution.unit = std::string("%/期");
    for (double value : exact) {
        calc::RealSolution s;
        s.value = value;
        s.digits = QString::number(value, 'g', 12).toStdString();
        solution.solutions.push_back(s);
    }
    working.exact = solution;
    return working;
}

TEST(AnswerDoubts, NameTheExtrapolationAndTheDistanceFromTheExactSolution) {
    const struct {
        const char* name;
        calc::Working working;
        std::vector<const char*> clauses; // a fragment of each clause, in order
    } cases[] = {
        {"bracketed and near the exact rate",
         RateSearch({7, 702.358}, {8, 671.008}, 700, 7.07522, {7.07282083663}),
         {}},
        {"the first step met the target: an extrapolation, far from the exact rate",
         RateSearch({0, 1000}, {1, 947.13}, 1200, -3.78289, {-3.18463463153}),
         {"外推", "与精确解 i = -3.18463463153 %/期 相差约 18.8%"}},
        {"bracketed, yet far from the exact rate",
         RateSearch({0, 216000}, {1, 58331}, 80000, 0.8625664, {0.685998148446}),
         {"与精确解 i = 0.685998148446 %/期 相差约 25.7%"}},
        {"an extrapolation that lands near the exact rate",
         RateSearch({1, 500}, {2, 400}, 520, 0.8, {0.802}),
         {"外推"}},
        {"the target on a step's sum is no extrapolation",
         RateSearch({0, 1000}, {1, 947.13}, 1000, 0, {0}),
         {}},
        {"within 1 % of the exact rate", RateSearch({10, 5}, {11, 4}, 4.9, 10.09, {10}), {}},
        {"beyond 1 % of the exact rate",
         RateSearch({10, 5}, {11, 4}, 4.9, 10.11, {10}),
         {"相差约 1.1%"}},
        {"an exact rate of 0 and an answer within 0.01",
         RateSearch({0, 10}, {1, 9}, 10, 0.005, {0}),
         {}},
        {"an exact rate of 0 and an answer beyond 0.01",
         RateSearch({0, 10}, {1, 9}, 10, 0.02, {0}),
         {"与精确解 i = 0 %/期 相差 0.02 %/期"}},
        {"of two exact rates the nearer counts",
         RateSearch({10, 5}, {11, 4}, 4.9, 10.05, {-50, 10}),
         {}},
        {"no exact rate at all",
         RateSearch({10, 5}, {11, 4}, 4.9, 10.05, {}),
         {"方程 A × (P/A, i, n) = PV 没有实数解"}},
        {"no answer, only a message",
         RateSearch({0, 1000}, {1, 947.13}, 1200, std::nullopt, {-3.18463463153}),
         {}},
    };
    for (const auto& c : cases) {
        const QStringList clauses = AnswerDoubts(c.working);
        ASSERT_EQ(clauses.size(), static_cast<qsizetype>(c.clauses.size()))
            << c.name << ": " << clauses.join(QLatin1Char('|')).toStdString();
        for (std::size_t i = 0; i < c.clauses.size(); ++i)
            EXPECT_TRUE(
                clauses[static_cast<qsizetype>(i)].contains(QString::fromUtf8(c.clauses[i])))
                << c.name << ": " << clauses[static_cast<qsizetype>(i)].toStdString();
    }
}

TEST(AnswerDoubts, AFactorWithoutSearchOrExactSolutionIsNotDoubted) {
    calc::Working factor;
    factor.result = 2.593743;
    EXPECT_TRUE(AnswerDoubts(factor).isEmpty());
}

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
        EXPECT_EQ(ReadingDoubt(QString::fromUtf8(c.text), c.percentField),
                  QString::fromUtf8(c.doubt))
            << c.name;
}

TEST(DoubtNote, JoinsTheClausesIntoOneSentence) {
    EXPECT_EQ(DoubtNote({}), QString());
    EXPECT_EQ(DoubtNote({QStringLiteral("甲")}), QStringLiteral("存疑：甲。"));
    EXPECT_EQ(DoubtNote({QStringLiteral("甲"), QStringLiteral("乙")}),
              QStringLiteral("存疑：甲；乙。"));
}

} // namespace
