// Each computation is described once, in the words of the textbooks: what it asks, its
// formula, its answer and the answer's unit, its result named and its formula written with
// the press's numbers. A computation added without a description fails here.
#include "calc/Working.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TypedDecimal.h"
#include "working/ComputationDescription.h"
#include "working/ComputationWords.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using calc::Computation;
using calc::Role;
using calc::SeriesTarget;

// Whether a value is one of the computations. The compiler refuses this switch where one is
// left out, so that a computation added to calc/ is added here, and then fails below until it
// is described.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
bool IsComputation(Computation computation) {
    // Only listed values reach the return true below, and the switch has no default, so the
    // -Wswitch error above is what forces each new enumerator into this list.
    switch (computation) {
    case Computation::SimpleFutureFactor:
    case Computation::SimplePresentFactor:
    case Computation::CompoundFutureFactor:
    case Computation::CompoundPresentFactor:
    case Computation::OrdinaryAnnuityFutureFactor:
    case Computation::AnnuityDueFutureFactor:
    case Computation::OrdinaryAnnuityPresentFactor:
    case Computation::AnnuityDuePresentFactor:
    case Computation::PerpetuityPresentFactor:
    case Computation::DeferredAnnuityPresentFactor:
    case Computation::ContinuousFutureFactor:
    case Computation::ContinuousPresentFactor:
    case Computation::EffectiveAnnualRate:
    case Computation::NominalRate:
    case Computation::SingleSumRate:
    case Computation::SingleSumPeriods:
    case Computation::EqualSeriesRate:
    case Computation::UnequalSeriesRate:
    case Computation::SeriesPeriods:
        return true;
    }
    // Any integer that matches no listed enumerator falls out of the switch to here, which is what
    // lets AllComputations probe plain integers.
    return false;
}
#pragma GCC diagnostic pop

// Casts each integer from 0 to 999 and keeps those IsComputation accepts, so the list holds the
// enumerators whose values lie in that range, in increasing order of value.
std::vector<Computation> AllComputations() {
    std::vector<Computation> all;
    // An enumerator valued 1000 or more, or below zero, is never probed and so would be left out
    // of every test below.
    for (int value = 0; value < 1000; ++value)
        if (IsComputation(static_cast<Computation>(value)))
            all.push_back(static_cast<Computation>(value));
    return all;
}

// The value is parsed from the same text that TypedDecimal keeps, so the number and its typed
// digits agree; for example, Typed(Role::AmountAt, "100", 1) is the amount 100 at index 1.
calc::Quantity Typed(Role role, const char* text, int index = 0) {
    return {role, std::stod(text), index, 0.0, TypedDecimal(text)};
}

// Only computation, target and inputs are set, and the rest keep their defaults; with inputs left
// empty, the texts come out in their general form rather than with a press's numbers.
calc::Working WorkingOf(Computation computation, SeriesTarget target,
                        std::vector<calc::Quantity> inputs = {}) {
    calc::Working working;
    working.computation = computation;
    working.target = target;
    working.inputs = std::move(inputs);
    return working;
}

// Every input a computation may take, so that each letter of a pattern has its number.
std::vector<calc::Quantity> EveryInput() {
    // One quantity for each of the eleven roles listed, with AmountAt at index 1, so no pattern
    // letter can be left without a number for want of an input.
    return {Typed(Role::Rate, "8"),
            Typed(Role::ContinuousRate, "0.1"),
            Typed(Role::Periods, "10"),
            Typed(Role::DeferredPeriods, "3"),
            Typed(Role::NominalRate, "12"),
            Typed(Role::EffectiveRate, "12.68"),
            Typed(Role::PeriodsPerYear, "12"),
            Typed(Role::PresentValue, "80000"),
            Typed(Role::FutureValue, "1500"),
            Typed(Role::Amount, "600"),
            Typed(Role::AmountAt, "100", 1)};
}

// Equal sizes, together with exactly one row per computation, mean no computation is missing, none
// is doubled, and no row describes a value outside the enumeration.
TEST(ComputationDescription, DescribesEachComputationOnce) {
    const std::vector<Computation> all = AllComputations();
    EXPECT_EQ(ComputationDescriptions().size(), all.size());
    for (const Computation computation : all) {
        // The trace carries the enumerator's integer value, so a failure names which computation
        // lacks words.
        SCOPED_TRACE(static_cast<int>(computation));
        int rows = 0;
        for (const ComputationDescription& description : ComputationDescriptions())
            rows += description.computation == computation;
        EXPECT_EQ(rows, 1);
        EXPECT_NE(DescriptionOf(computation).diagram, CashFlowShape::None);
        // Both targets are built because titles are allowed to differ by target; every text must
        // then be present under each.
        const calc::Working byPresent =
            WorkingOf(computation, SeriesTarget::PresentValue, EveryInput());
        const calc::Working byFuture =
            WorkingOf(computation, SeriesTarget::FutureValue, EveryInput());
        for (const calc::Working* working : {&byPresent, &byFuture}) {
            EXPECT_FALSE(TitleOf(*working).isEmpty());
            EXPECT_FALSE(FormulaOf(*working).isEmpty());
            EXPECT_FALSE(AnswerName(*working).isEmpty());
            // Every letter of its patterns stands for an input.
            EXPECT_FALSE(ResultName(*working).contains(QLatin1Char('{')))
                << ResultName(*working).toStdString();
            // Both workings carry every input, so a leftover brace here can only come from a
            // pattern letter that no role fills.
            EXPECT_FALSE(SubstitutedFormula(*working).contains(QLatin1Char('{')))
                << SubstitutedFormula(*working).toStdString();
        }
        // Only a search is asked in other words where it is measured by a future value.
        EXPECT_EQ(TitleOf(byPresent) != TitleOf(byFuture), calc::IsStepSearch(computation));
    }
}

// One expected row: name becomes the gtest case name, and the four texts are UTF-8 literals
// compared after QString::fromUtf8; an empty unit is expected for the factor rows.
struct Words {
    std::string name;
    Computation computation;
    SeriesTarget target;
    const char* title;
    const char* formula;
    const char* answer;
    const char* unit;
};

// The fixture adds nothing to TestWithParam; it only gives the parameterized cases a suite to
// belong to.
class ComputationWordsOf : public testing::TestWithParam<Words> {};

// The Working has no inputs, so what is checked is the fixed wording of each computation, not
// wording that depends on a press.
TEST_P(ComputationWordsOf, AreTheTextbooks) {
    const Words& words = GetParam();
    const calc::Working working = WorkingOf(words.computation, words.target);
    EXPECT_EQ(TitleOf(working), QString::fromUtf8(words.title));
    EXPECT_EQ(FormulaOf(working), QString::fromUtf8(words.formula));
    EXPECT_EQ(AnswerName(working), QString::fromUtf8(words.answer));
    EXPECT_EQ(AnswerUnit(working), QString::fromUtf8(words.unit));
}

// Covers six computations, and EqualSeriesRate only by its future-value target; the lambda names
// each case after its name field, so those names must be unique and made of letters, digits or
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Computations, ComputationWordsOf,
    testing::Values(
        Words{"CompoundFuture", Computation::CompoundFutureFactor, SeriesTarget::PresentValue,
              "复利终值系数", "(F/P, i, n) = (1 + i)^n", "(F/P, i, n)", ""},
        Words{"OrdinaryAnnuityPresent", Computation::OrdinaryAnnuityPresentFactor,
              SeriesTarget::PresentValue, "普通年金现值系数", "(P/A, i, n) = [1 − (1 + i)^−n] / i",
              "(P/A, i, n)", ""},
        Words{"EffectiveAnnualRate", Computation::EffectiveAnnualRate, SeriesTarget::PresentValue,
              "有效年利率（根据名义利率）", "i = (1 + j / m)^m − 1", "有效年利率 i", "%/年"},
        Words{"SingleSumRate", Computation::SingleSumRate, SeriesTarget::PresentValue,
              "一次性收付款项求折现率", "i = (FV / PV)^(1/n) − 1", "折现率 i", "%"},
        Words{"EqualSeriesRateByFuture", Computation::EqualSeriesRate, SeriesTarget::FutureValue,
              "等额系列求利率（根据终值，各期期初付款）",
              "FV = Σ A × (1 + i)^j (j = 1 … n) = A × (F/A, i, n) × (1 + i)", "利率 i", "%/期"},
        Words{"SeriesPeriodsByPresent", Computation::SeriesPeriods, SeriesTarget::PresentValue,
              "等额系列求期数（根据现值）",
              "PV / A = Σ (1 + i)^−j (j = 1 … n) = [1 − (1 + i)^−n] / i", "期数 n", "期"}),
    [](const testing::TestParamInfo<Words>& info) { return info.param.name; });

// The result's name and the formula's right side with the press's numbers as typed; a
// negative number in brackets where the formula needs them, a negative rate as "(1 − 10%)".
struct Substituted {
    std::string name;
    Computation computation;
    // Only the inputs listed here are given; in the SingleSumPeriods row no present value is
    // passed, and its place in the formula is printed as "?", unlike the first test, which always
    // supplies every role.
    std::vector<calc::Quantity> inputs;
    const char* resultName;
    const char* formula;
};

class SubstitutedWords : public testing::TestWithParam<Substituted> {};

// The target is fixed to PresentValue, so these rows check only substitution, not any wording that
// depends on the target.
TEST_P(SubstitutedWords, PutThePressNumbersIn) {
    const Substituted& words = GetParam();
    const calc::Working working =
        WorkingOf(words.computation, SeriesTarget::PresentValue, words.inputs);
    EXPECT_EQ(ResultName(working), QString::fromUtf8(words.resultName));
    EXPECT_EQ(SubstitutedFormula(working), QString::fromUtf8(words.formula));
}

// In the AnnuityDue row, the rate −10 appears as "(1 − 10%)" inside the power and as "(−10%)"
// where it divides; in the ContinuousPresent row, −0.05 is bracketed after the minus sign, and the
// result name equals the formula.
INSTANTIATE_TEST_SUITE_P(
    Computations, SubstitutedWords,
    testing::Values(Substituted{"DeferredAnnuity",
                                Computation::DeferredAnnuityPresentFactor,
                                {Typed(Role::Rate, "8"), Typed(Role::Periods, "10"),
                                 Typed(Role::DeferredPeriods, "3")},
                                "(P/A, 8%, 10) × (P/F, 8%, 3)",
                                "[1 − (1 + 8%)^−10] / 8% × (1 + 8%)^−3"},
                    Substituted{"AnnuityDueAtANegativeRate",
                                Computation::AnnuityDueFutureFactor,
                                {Typed(Role::Rate, "-10"), Typed(Role::Periods, "4")},
                                "预付年金终值系数（i = −10%，n = 4）",
                                "[(1 − 10%)^(4 + 1) − 1] / (−10%) − 1"},
                    Substituted{"ContinuousPresentAtANegativeRate",
                                Computation::ContinuousPresentFactor,
                                {Typed(Role::ContinuousRate, "-0.05"), Typed(Role::Periods, "6")},
                                "e^(−(−0.05) × 6)",
                                "e^(−(−0.05) × 6)"},
                    Substituted{
                        "NominalRate",
                        Computation::NominalRate,
                        {Typed(Role::EffectiveRate, "12.68"), Typed(Role::PeriodsPerYear, "12")},
                        "名义利率 j",
                        "12 × [(1 + 12.68%)^(1/12) − 1]"},
                    Substituted{"SingleSumPeriodsWithoutAValue",
                                Computation::SingleSumPeriods,
                                {Typed(Role::Rate, "5"), Typed(Role::FutureValue, "-200")},
                                "期数 n",
                                "ln((−200) / ?) / ln(1 + 5%)"}),
    [](const testing::TestParamInfo<Substituted>& info) { return info.param.name; });

} // namespace
