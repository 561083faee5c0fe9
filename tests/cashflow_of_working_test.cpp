// The cash-flow diagram of each press, drawn from the working the computation itself wrote:
// at which period each amount lies, which way it goes, how it is labelled, and what is sought.
#include "calc/AnnuityFactors.h"
#include "calc/ContinuousFactors.h"
#include "calc/RateConversion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/SingleSumFactors.h"
#include "calc/SingleSumPeriods.h"
#include "calc/SingleSumRate.h"
#include "tests/cashflow_cases.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TypedDecimal.h"
#include "working/CashFlowOfWorking.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using calc::Interest;
using cashflow_cases::AddSeries;
using cashflow_cases::Arrow;

// Directions as CashFlowArrow holds them: +1 points up and −1 points down.
constexpr int kUp = +1;
constexpr int kDown = -1;

// A number as the user typed it, and as the computation holds it.
calc::Typed<float> Single(const char* text) {
    // Pairs the parsed number with its typed decimal text. The expected labels below repeat typed
    // text such as "A = −33.333333333".
    return {std::stof(text), TypedDecimal(text)};
}
calc::Typed<double> Double(const char* text) {
    return {std::stod(text), TypedDecimal(text)};
}

// An expected flow with no arrows yet. The note is empty where periods are unknown or nothing is
// marked.
CashFlow Flow(int periods, const char* note, bool periodsUnknown = false) {
    return {periods, periodsUnknown, QString::fromUtf8(note), {}};
}

// The unit a factor is defined by at each period from first to last.
void AddUnits(CashFlow& flow, int first, int last, int direction) {
    // Factor diagrams put a unit "1" with no amount at each period from first to last, inclusive.
    for (int period = first; period <= last; ++period)
        flow.arrows << Arrow(period, direction, QStringLiteral("1"));
}

// A sought arrow carries no amount and is flagged unknown.
CashFlowArrow Sought(double time, int direction, const char* label) {
    return Arrow(time, direction, QString::fromUtf8(label), std::nullopt, true);
}

// The amount is the magnitude and the sign goes into direction: "PV = −100" has amount 100 and
// points down.
CashFlowArrow Known(double time, int direction, const char* label, double amount) {
    return Arrow(time, direction, QString::fromUtf8(label), amount);
}

// An arrow on one line, so that a failed comparison shows which one differs:
// "1 ↓ A = 600 (600)", "5 ↑ (F/P, 10%, 5) = ? unknown".
QString Line(const CashFlowArrow& arrow) {
    // QString::number prints 2.5 as "2.5" and whole times such as 6 as "6".
    QString line = QString::number(arrow.time) +
                   (arrow.direction > 0 ? QStringLiteral(" ↑ ") : QStringLiteral(" ↓ ")) +
                   arrow.label;
    if (arrow.amount)
        line += QStringLiteral(" (%1)").arg(*arrow.amount);
    if (arrow.unknown)
        line += QStringLiteral(" unknown");
    return line;
}

QStringList Lines(const CashFlow& flow) {
    QStringList lines;
    for (const CashFlowArrow& arrow : flow.arrows)
        lines << Line(arrow);
    return lines;
}

// Compares readable lines rather than arrows, so a failure shows each differing arrow side by
// side.
void ExpectFlow(const CashFlow& drawn, const CashFlow& expected) {
    EXPECT_EQ(drawn.periods, expected.periods);
    EXPECT_EQ(drawn.periodsUnknown, expected.periodsUnknown);
    EXPECT_EQ(drawn.unknownNote, expected.unknownNote);
    EXPECT_EQ(Lines(drawn), Lines(expected));
}

// press is the whole outcome of a calculation, and only its working is drawn.
struct Case {
    const char* name;
    calc::Computed press;
    CashFlow expected;
};

void ExpectEach(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFlow(CashFlowOf(c.press.working), c.expected);
    }
}

// Each rate search draws its inputs as known arrows with the note "i = ?". Each period search
// instead sets periodsUnknown and leaves the note empty.
TEST(CashFlowOfWorking, DrawsEachSearchAsItsQuestion) {
    std::vector<Case> cases;
    {
        // 80000 received at period 0 against payments of 600 going out at the end of periods 1 to
        // 360.
        CashFlow flow = Flow(360, "i = ?");
        flow.arrows << Known(0, kUp, "PV = 80000", 80000);
        AddSeries(flow, 1, 360, kDown, QStringLiteral("A = 600"), 600);
        cases.push_back({"an equal series against its present value",
                         calc::EqualSeriesRateFromPresentValue(360, Single("600"), Single("80000")),
                         flow});
    }
    {
        // Typing both inputs negative reverses every arrow: PV points down and the payments up.
        // The labels keep the minus sign and the amounts are magnitudes.
        CashFlow flow = Flow(3, "i = ?");
        flow.arrows << Known(0, kDown, "PV = −100", 100);
        AddSeries(flow, 1, 3, kUp, QStringLiteral("A = −33.333333333"), 33.3333);
        cases.push_back(
            {"both negative, as typed: the other way round",
             calc::EqualSeriesRateFromPresentValue(3, Single("-33.333333333"), Single("-100")),
             flow});
    }
    {
        // Toward a future value the payments sit at the start of each period, 0 to 9, and FV at
        // 10.
        CashFlow flow = Flow(10, "i = ?");
        AddSeries(flow, 0, 9, kDown, QStringLiteral("A = 100"), 100);
        flow.arrows << Known(10, kUp, "FV = 1500", 1500);
        cases.push_back({"an equal series towards its future value, paid at each start",
                         calc::EqualSeriesRateFromFutureValue(10, Single("100"), Single("1500")),
                         flow});
    }
    {
        // Unequal amounts get subscripted labels a₁, a₂, and each sign becomes that arrow's
        // direction.
        CashFlow flow = Flow(2, "i = ?");
        flow.arrows << Known(0, kDown, "PV = 100", 100) << Known(1, kUp, "a₁ = 224", 224)
                    << Known(2, kDown, "a₂ = −125.4", 125.4);
        cases.push_back({"unequal amounts of both signs against the present value",
                         calc::UnequalSeriesRateFromPresentValue({Single("224"), Single("-125.4")},
                                                                 Single("100")),
                         flow});
    }
    {
        // Toward FV each amount lies at the start of its period, 0 to 2, with FV at 3.
        CashFlow flow = Flow(3, "i = ?");
        flow.arrows << Known(0, kUp, "a₁ = 100", 100) << Known(1, kDown, "a₂ = −30", 30)
                    << Known(2, kUp, "a₃ = 100", 100) << Known(3, kDown, "FV = 200", 200);
        cases.push_back(
            {"unequal amounts of both signs towards the future value, each at its start",
             calc::UnequalSeriesRateFromFutureValue({Single("100"), Single("-30"), Single("100")},
                                                    Single("200")),
             flow});
    }
    {
        // Every sought-periods case here expects an axis of 6 periods, whatever the inputs. The
        // payments run to period 6 with FV there.
        CashFlow flow = Flow(6, "", true);
        AddSeries(flow, 1, 6, kDown, QStringLiteral("A = 100"), 100);
        flow.arrows << Known(6, kUp, "FV = 1000", 1000);
        cases.push_back(
            {"the periods towards the future value, paid at each end",
             calc::SeriesPeriodsFromFutureValue(Double("10"), Double("100"), Double("1000")),
             flow});
    }
    {
        CashFlow flow = Flow(6, "", true);
        flow.arrows << Known(0, kUp, "PV = 5000", 5000);
        AddSeries(flow, 1, 6, kDown, QStringLiteral("A = 600"), 600);
        cases.push_back(
            {"the periods against the present value",
             calc::SeriesPeriodsFromPresentValue(Double("8"), Double("600"), Double("5000")),
             flow});
    }
    {
        // The single sum's fractional time of 2.5 is kept for FV, while the axis runs to 3.
        CashFlow flow = Flow(3, "i = ?");
        flow.arrows << Known(0, kDown, "PV = 1000", 1000) << Known(2.5, kUp, "FV = 1331", 1331);
        cases.push_back({"a single sum's rate over two and a half periods",
                         calc::SingleSumRate(2.5f, 1000, 1331), flow});
    }
    {
        CashFlow flow = Flow(6, "", true);
        flow.arrows << Known(0, kDown, "PV = 1000", 1000) << Known(6, kUp, "FV = 1331", 1331);
        cases.push_back({"a single sum's periods", calc::SingleSumPeriods(10, 1000, 1331), flow});
    }
    ExpectEach(cases);
}

// Even without a result, the diagram comes from the inputs alone. The negative FV points down, the
// same way as the payments.
TEST(CashFlowOfWorking, DrawsThePressWithoutAResultFromItsInputs) {
    // No number of periods reaches a negative future value: the value lies on the side of
    // the payments, which the diagram shows.
    const calc::Computed press =
        calc::SeriesPeriodsFromFutureValue(Double("5"), Double("100"), Double("-1000"));
    ASSERT_FALSE(press.working.result);
    CashFlow flow = Flow(6, "", true);
    AddSeries(flow, 1, 6, kDown, QStringLiteral("A = 100"), 100);
    flow.arrows << Known(6, kDown, "FV = −1000", 1000);
    ExpectFlow(CashFlowOf(press.working), flow);
}

// Factor presses draw units of 1 against the factor as the sought arrow, labelled with its formula
// and its actual rate and periods.
TEST(CashFlowOfWorking, DrawsAFactorAsUnitsAndTheFactorSought) {
    std::vector<Case> cases;
    {
        CashFlow flow = Flow(5, "");
        flow.arrows << Arrow(0, kDown, QStringLiteral("1")) << Sought(5, kUp, "(F/P, 10%, 5) = ?");
        cases.push_back(
            {"(F/P, i, n)", calc::SingleSumFutureFactor(Interest::Compound, 10, 5), flow});
    }
    {
        // (P/F, 1000%, 100) has no result, yet its diagram is drawn all the same.
        CashFlow flow = Flow(100, "");
        flow.arrows << Sought(0, kDown, "(P/F, 1000%, 100) = ?")
                    << Arrow(100, kUp, QStringLiteral("1"));
        const calc::Computed press = calc::SingleSumPresentFactor(Interest::Compound, 1000, 100);
        EXPECT_FALSE(press.working.result) << "(P/F, 1000%, 100) is too small to hold";
        cases.push_back({"(P/F, i, n) without a result", press, flow});
    }
    {
        CashFlow flow = Flow(5, "");
        flow.arrows << Arrow(0, kDown, QStringLiteral("1")) << Sought(5, kUp, "(1 + 10% × 5) = ?");
        cases.push_back(
            {"simple interest", calc::SingleSumFutureFactor(Interest::Simple, 10, 5), flow});
    }
    {
        CashFlow flow = Flow(5, "");
        flow.arrows << Sought(0, kDown, "e^(−0.1 × 5) = ?") << Arrow(5, kUp, QStringLiteral("1"));
        cases.push_back({"e^(−r × n)", calc::ContinuousPresentFactor(0.1f, 5), flow});
    }
    {
        CashFlow flow = Flow(3, "");
        AddUnits(flow, 1, 3, kDown);
        flow.arrows << Sought(3, kUp, "(F/A, 8%, 3) = ?");
        cases.push_back({"(F/A, i, n)", calc::OrdinaryAnnuityFutureFactor(8, 3), flow});
    }
    {
        // An annuity due with n = 5 has units at 0 to 4 and the sought value at 5. Its label uses
        // (F/A, 10%, 6) − 1.
        CashFlow flow = Flow(5, "");
        AddUnits(flow, 0, 4, kDown);
        flow.arrows << Sought(5, kUp, "[(F/A, 10%, 6) − 1] = ?");
        cases.push_back(
            {"an annuity due's future value", calc::AnnuityDueFutureFactor(10, 5), flow});
    }
    {
        // Here the sought arrow precedes the units, and the comparison checks that order too.
        CashFlow flow = Flow(5, "");
        flow.arrows << Sought(0, kUp, "[(P/A, 10%, 4) + 1] = ?");
        AddUnits(flow, 0, 4, kDown);
        cases.push_back(
            {"an annuity due's present value", calc::AnnuityDuePresentFactor(10, 5), flow});
    }
    {
        // A perpetuity is drawn on a finite axis of 100 periods with units at 1 to 100, while its
        // label keeps ∞.
        CashFlow flow = Flow(100, "");
        flow.arrows << Sought(0, kUp, "(P/A, 5%, ∞) = ?");
        AddUnits(flow, 1, 100, kDown);
        cases.push_back({"a perpetuity", calc::PerpetuityPresentFactor(5), flow});
    }
    {
        // Deferred by m = 2, the five units lie at 3 to 7, and the axis runs to m + n = 7.
        CashFlow flow = Flow(7, "");
        flow.arrows << Sought(0, kUp, "(P/A, 10%, 5) × (P/F, 10%, 2) = ?");
        AddUnits(flow, 3, 7, kDown);
        cases.push_back({"a deferred annuity: n = 5 payments after m = 2 periods",
                         calc::DeferredAnnuityPresentFactor(10, 5, 2), flow});
    }
    {
        // Rate conversions draw 1 at period 0 against its growth at the year's end. The growth
        // arrow is not flagged sought, and the note names the rate wanted.
        CashFlow flow = Flow(12, "i = ?");
        flow.arrows << Arrow(0, kDown, QStringLiteral("1"))
                    << Arrow(12, kUp, QStringLiteral("(1 + 12% / 12)^12"));
        cases.push_back(
            {"the effective rate: a year of 12 periods", calc::EffectiveAnnualRate(12, 12), flow});
    }
    {
        CashFlow flow = Flow(4, "j = ?");
        flow.arrows << Arrow(0, kDown, QStringLiteral("1"))
                    << Arrow(4, kUp, QStringLiteral("(1 + 12.55%)"));
        cases.push_back(
            {"the nominal rate: a year of 4 periods", calc::NominalRate(12.55f, 4), flow});
    }
    ExpectEach(cases);
}

// No row draws any arrow: fractional or negative periods, 40000 payments, a fractional deferral,
// 0.5 periods a year, or an empty working.
TEST(CashFlowOfWorking, DrawsNothingWhereTheAxisCannotBeDrawn) {
    const struct {
        const char* name;
        calc::Working working;
    } rows[] = {
        {"payments over a fraction of a period",
         calc::OrdinaryAnnuityFutureFactor(10, 2.5f).working},
        {"a negative number of periods",
         calc::SingleSumFutureFactor(Interest::Compound, 10, -3).working},
        {"more payments than are drawn", calc::OrdinaryAnnuityPresentFactor(1, 40000).working},
        {"a deferral by a fraction of a period",
         calc::DeferredAnnuityPresentFactor(10, 5, 1.5f).working},
        {"compounding every two years", calc::EffectiveAnnualRate(12, 0.5f).working},
        {"a working without inputs", calc::Working{}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the arrow lines are compared here, not periods or the note.
        EXPECT_EQ(Lines(CashFlowOf(row.working)), QStringList());
    }
}

} // namespace
