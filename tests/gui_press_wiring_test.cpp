// Each compute button, in each mode that changes what it computes, through the real
// window: the fields it reads, the function it calls, the field it writes, and the message
// it shows when there is no result. The digits of the computations themselves are checked
// in the calc tests; here one result and one message per button show the wiring.
#include "calc/Outcome.h"
#include "common/Messages.h"
#include "tests/support/WindowDriver.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

using calc::Reason;

struct PressRow {
    const char* name;
    const char* option; // selected before the press, or nullptr
    Texts texts;
    const char* button;
    const char* resultField;
    QString result;               // the result text, where the press has one
    std::optional<Reason> reason; // otherwise why there is none
    int listItem = -1;            // the period list's item, for the unequal panel
    Answers answers = {};
};

void PrintTo(const PressRow& row, std::ostream* out) {
    *out << row.name;
}

// The inputs of the groups, named once.
const QString kStale = QStringLiteral("stale");

PressRow Result(const char* name, const char* option, Texts texts, const char* button,
                const char* resultField, const char* result) {
    return {name, option, std::move(texts), button, resultField, QString::fromUtf8(result), {}};
}

PressRow Message(const char* name, const char* option, Texts texts, const char* button,
                 const char* resultField, Reason reason) {
    return {name, option, std::move(texts), button, resultField, QString(), reason};
}

PressRow WithPrompts(PressRow row, int listItem, Answers answers) {
    row.listItem = listItem;
    row.answers = std::move(answers);
    return row;
}

const PressRow kRows[] = {
    // ---- 常用系数: single sum, by interest ----
    Result("SingleSumCompoundFuture", "Pic1Frm1Op2",
           {{"Pic1Frm1Tex1", "10"}, {"Pic1Frm1Tex2", "10"}}, "Pic1Frm1Com1", "Pic1Frm1Tex3",
           " 2.593743"),
    Result("SingleSumCompoundPresent", "Pic1Frm1Op2",
           {{"Pic1Frm1Tex1", "10"}, {"Pic1Frm1Tex2", "10"}}, "Pic1Frm1Com2", "Pic1Frm1Tex3",
           "0 .3855433"),
    Result("SingleSumSimpleFuture", "Pic1Frm1Op1", {{"Pic1Frm1Tex1", "10"}, {"Pic1Frm1Tex2", "10"}},
           "Pic1Frm1Com1", "Pic1Frm1Tex3", " 2"),
    Result("SingleSumSimplePresent", "Pic1Frm1Op1",
           {{"Pic1Frm1Tex1", "10"}, {"Pic1Frm1Tex2", "10"}}, "Pic1Frm1Com2", "Pic1Frm1Tex3",
           "0 .5"),
    // A rate beyond single precision is out of range before any formula.
    Message("SingleSumFutureRateBeyondSingle", "Pic1Frm1Op2",
            {{"Pic1Frm1Tex1", "1e39"}, {"Pic1Frm1Tex2", "1"}}, "Pic1Frm1Com1", "Pic1Frm1Tex3",
            Reason::InputOutOfRange),
    Message("SingleSumPresentVanishes", "Pic1Frm1Op2",
            {{"Pic1Frm1Tex1", "100"}, {"Pic1Frm1Tex2", "1100"}}, "Pic1Frm1Com2", "Pic1Frm1Tex3",
            Reason::ResultOutOfRange),

    // ---- 常用系数: annuity, by kind ----
    Result("OrdinaryAnnuityFuture", "Pic1Frm2Op1", {{"Pic1Frm2Tex1", "10"}, {"Pic1Frm2Tex2", "10"}},
           "Pic1Frm2Com1", "Pic1Frm2Tex3", " 15.93742"),
    Result("OrdinaryAnnuityPresent", "Pic1Frm2Op1",
           {{"Pic1Frm2Tex1", "10"}, {"Pic1Frm2Tex2", "10"}}, "Pic1Frm2Com2", "Pic1Frm2Tex3",
           " 6.144567"),
    Result("AnnuityDueFuture", "Pic1Frm2Op2", {{"Pic1Frm2Tex1", "10"}, {"Pic1Frm2Tex2", "10"}},
           "Pic1Frm2Com1", "Pic1Frm2Tex3", " 17.53117"),
    Result("AnnuityDuePresent", "Pic1Frm2Op2", {{"Pic1Frm2Tex1", "10"}, {"Pic1Frm2Tex2", "10"}},
           "Pic1Frm2Com2", "Pic1Frm2Tex3", " 6.759024"),
    // A perpetuity reads no number of periods.
    Result("PerpetuityPresent", "Pic1Frm2Op3", {{"Pic1Frm2Tex1", "8"}, {"Pic1Frm2Tex2", "abc"}},
           "Pic1Frm2Com2", "Pic1Frm2Tex3", " 12.5"),
    Result("DeferredAnnuityPresent", "Pic1Frm2Op4",
           {{"Pic1Frm2Tex1", "10"}, {"Pic1Frm2Tex2", "10"}, {"Pic1Frm2Tex4", "3"}}, "Pic1Frm2Com2",
           "Pic1Frm2Tex3", " 4.616504"),
    Message("OrdinaryAnnuityFutureOverflows", "Pic1Frm2Op1",
            {{"Pic1Frm2Tex1", "100"}, {"Pic1Frm2Tex2", "200"}}, "Pic1Frm2Com1", "Pic1Frm2Tex3",
            Reason::ResultOutOfRange),
    Message("DeferredAnnuityRateZero", "Pic1Frm2Op4",
            {{"Pic1Frm2Tex1", ""}, {"Pic1Frm2Tex2", "10"}, {"Pic1Frm2Tex4", "3"}}, "Pic1Frm2Com2",
            "Pic1Frm2Tex3", Reason::InputOutOfRange),

    // ---- 常用系数: continuous compounding ----
    Result("ContinuousFuture", nullptr, {{"Pic1Frm3Tex1", "0.1"}, {"Pic1Frm3Tex2", "10"}},
           "Pic1Frm3Com1", "Pic1Frm3Tex3", " 2.718282"),
    Result("ContinuousPresent", nullptr, {{"Pic1Frm3Tex1", "0.1"}, {"Pic1Frm3Tex2", "10"}},
           "Pic1Frm3Com2", "Pic1Frm3Tex3", "0 .3678795"),
    Message("ContinuousFutureOverflows", nullptr, {{"Pic1Frm3Tex1", "10"}, {"Pic1Frm3Tex2", "10"}},
            "Pic1Frm3Com1", "Pic1Frm3Tex3", Reason::ResultOutOfRange),
    Message("ContinuousPresentUnderflows", nullptr,
            {{"Pic1Frm3Tex1", "87.4"}, {"Pic1Frm3Tex2", "1"}}, "Pic1Frm3Com2", "Pic1Frm3Tex3",
            Reason::ResultOutOfRange),

    // ---- 求 利 率: nominal and effective rates, each written into the other's field ----
    Result("NominalRate", nullptr, {{"Pic2Frm1Tex2", "12.6825"}, {"Pic2Frm1Tex3", "12"}},
           "Pic2Frm1Com1", "Pic2Frm1Tex1", " 12"),
    Result("EffectiveRate", nullptr, {{"Pic2Frm1Tex1", "12"}, {"Pic2Frm1Tex3", "12"}},
           "Pic2Frm1Com2", "Pic2Frm1Tex2", " 12.6825"),
    Message("NominalRateWithoutLogarithm", nullptr,
            {{"Pic2Frm1Tex2", "-100"}, {"Pic2Frm1Tex3", "-2"}}, "Pic2Frm1Com1", "Pic2Frm1Tex1",
            Reason::InputOutOfRange),
    Message("EffectiveRateBeyondSingle", nullptr,
            {{"Pic2Frm1Tex1", "1E+39"}, {"Pic2Frm1Tex3", "2"}}, "Pic2Frm1Com2", "Pic2Frm1Tex2",
            Reason::InputOutOfRange),

    // ---- 求 利 率: a single sum ----
    Result("SingleSumRate", nullptr,
           {{"Pic2Frm2Tex2", "100"}, {"Pic2Frm2Tex1", "200"}, {"Pic2Frm2Tex3", "10"}},
           "Pic2Frm2Com1", "Pic2Frm2Tex4", " 7.177346"),
    Message("SingleSumRateOverflows", nullptr,
            {{"Pic2Frm2Tex2", "1E-30"}, {"Pic2Frm2Tex1", "1E+30"}, {"Pic2Frm2Tex3", "0.1"}},
            "Pic2Frm2Com1", "Pic2Frm2Tex4", Reason::ResultOutOfRange),

    // ---- 求 利 率: equal series; the periods round to a whole count, halves to even ----
    Result("EqualSeriesRateFromFuture", "Pic2frm3Op1",
           {{"Pic2Frm3Pic1Tex1", "100"},
            {"Pic2Frm3Pic1Tex2", "3.5"},
            {"Pic2Frm3Pic1Tex3", "500"},
            {"Pic2Frm3Pic1Tex4", "1"}},
           "Pic2Frm3Pic1Com1", "Pic2Frm3Pic1Tex5", " 9.126999"),
    Result("EqualSeriesRateFromPresent", "Pic2frm3Op1",
           {{"Pic2Frm3Pic1Tex1", "100"},
            {"Pic2Frm3Pic1Tex2", "2.5"},
            {"Pic2Frm3Pic1Tex3", "1"},
            {"Pic2Frm3Pic1Tex4", "150"}},
           "Pic2Frm3Pic1Com2", "Pic2Frm3Pic1Tex5", " 21.52774"),
    Message(
        "EqualSeriesRateFromFutureOverflows", "Pic2frm3Op1",
        {{"Pic2Frm3Pic1Tex1", "1"}, {"Pic2Frm3Pic1Tex2", "30000"}, {"Pic2Frm3Pic1Tex3", "1E+38"}},
        "Pic2Frm3Pic1Com1", "Pic2Frm3Pic1Tex5", Reason::ResultOutOfRange),
    // 32768 is no 16-bit count; an amount beyond single precision is out of range too.
    Message("EqualSeriesRateCountBeyond16Bits", "Pic2frm3Op1",
            {{"Pic2Frm3Pic1Tex1", "1"}, {"Pic2Frm3Pic1Tex2", "32768"}, {"Pic2Frm3Pic1Tex4", "1"}},
            "Pic2Frm3Pic1Com2", "Pic2Frm3Pic1Tex5", Reason::InputOutOfRange),
    Message("EqualSeriesRateAmountBeyondSingle", "Pic2frm3Op1",
            {{"Pic2Frm3Pic1Tex1", "1E+39"}, {"Pic2Frm3Pic1Tex2", "1"}, {"Pic2Frm3Pic1Tex4", "1"}},
            "Pic2Frm3Pic1Com2", "Pic2Frm3Pic1Tex5", Reason::InputOutOfRange),
    // A negative count passes the check with exactly one other negative value.
    Message("EqualSeriesRateNegativeCountPassesTheCheck", "Pic2frm3Op1",
            {{"Pic2Frm3Pic1Tex1", "-100"}, {"Pic2Frm3Pic1Tex2", "-3"}, {"Pic2Frm3Pic1Tex4", "50"}},
            "Pic2Frm3Pic1Com2", "Pic2Frm3Pic1Tex5", Reason::NoResultInRange),
    Message("EqualSeriesRateFromPresentUnmet", "Pic2frm3Op1",
            {{"Pic2Frm3Pic1Tex1", "100"}, {"Pic2Frm3Pic1Tex2", "1"}, {"Pic2Frm3Pic1Tex4", "0.5"}},
            "Pic2Frm3Pic1Com2", "Pic2Frm3Pic1Tex5", Reason::NoResultInRange),

    // ---- 求 利 率: unequal series, one prompt per period in the list ----
    WithPrompts(Result("UnequalSeriesRateFromFuture", "Pic2frm3Op2", {{"Pic2Frm3Pic2Tex1", "700"}},
                       "Pic2Frm3Pic2Com1", "Pic2Frm3Pic2Tex3", " 9.535397"),
                2, {"100", "200", "300"}),
    // An empty answer, a text without a number and a cancelled prompt all read as 0.
    WithPrompts(Result("UnequalSeriesRateFromPresentZeroAnswers", "Pic2frm3Op2",
                       {{"Pic2Frm3Pic2Tex2", "500"}}, "Pic2Frm3Pic2Com2", "Pic2Frm3Pic2Tex3",
                       " 4.576073"),
                5, {"100", "", "200", "abc", std::nullopt, "300"}),
    WithPrompts(Message("UnequalSeriesRateFromFutureOverflows", "Pic2frm3Op2",
                        {{"Pic2Frm3Pic2Tex1", "3E+38"}}, "Pic2Frm3Pic2Com1", "Pic2Frm3Pic2Tex3",
                        Reason::ResultOutOfRange),
                1, {"3E+38", "3E+38"}),
    WithPrompts(Message("UnequalSeriesRateAnswerBeyondSingle", "Pic2frm3Op2",
                        {{"Pic2Frm3Pic2Tex2", "500"}}, "Pic2Frm3Pic2Com2", "Pic2Frm3Pic2Tex3",
                        Reason::InputOutOfRange),
                1, {"100", "1E+39"}),

    // ---- 求 期 间: whatever stands in the result field is never read ----
    Result("SingleSumPeriods", nullptr,
           {{"Pic3Frm1Tex1", "200"},
            {"Pic3Frm1Tex2", "100"},
            {"Pic3Frm1Tex3", "10"},
            {"Pic3Frm1Tex4", "12345"}},
           "Pic3Frm1Com1", "Pic3Frm1Tex4", " 7.272541"),
    Message("SingleSumPeriodsValueBeyondSingle", nullptr,
            {{"Pic3Frm1Tex1", "1E39"}, {"Pic3Frm1Tex2", "100"}, {"Pic3Frm1Tex3", "10"}},
            "Pic3Frm1Com1", "Pic3Frm1Tex4", Reason::InputOutOfRange),
    // Each series button ignores the other value field.
    Result("SeriesPeriodsFromFuture", nullptr,
           {{"Pic3Frm2Tex1", "1000"},
            {"Pic3Frm2Tex2", "abc"},
            {"Pic3Frm2Tex3", "10"},
            {"Pic3Frm2Tex4", "100"},
            {"Pic3Frm2Tex5", "12345"}},
           "Pic3Frm2Com1", "Pic3Frm2Tex5", " 7.263163"),
    Result("SeriesPeriodsFromPresent", nullptr,
           {{"Pic3Frm2Tex1", "-7"},
            {"Pic3Frm2Tex2", "500"},
            {"Pic3Frm2Tex3", "10"},
            {"Pic3Frm2Tex4", "100"},
            {"Pic3Frm2Tex5", "12345"}},
           "Pic3Frm2Com2", "Pic3Frm2Tex5", " 7.282055"),
    // A product that only double precision holds passes this group's check.
    Result("SeriesPeriodsProductOnlyDoubleHolds", nullptr,
           {{"Pic3Frm2Tex1", "1E-20"}, {"Pic3Frm2Tex3", "1E-20"}, {"Pic3Frm2Tex4", "1E-20"}},
           "Pic3Frm2Com1", "Pic3Frm2Tex5", " 1"),
    Message("SeriesPeriodsFromFutureBeyondDouble", nullptr,
            {{"Pic3Frm2Tex1", "1E400"}, {"Pic3Frm2Tex3", "10"}, {"Pic3Frm2Tex4", "100"}},
            "Pic3Frm2Com1", "Pic3Frm2Tex5", Reason::InputOutOfRange),
    Message("SeriesPeriodsFromPresentUnmet", nullptr,
            {{"Pic3Frm2Tex2", "1000"}, {"Pic3Frm2Tex3", "10"}, {"Pic3Frm2Tex4", "100"}},
            "Pic3Frm2Com2", "Pic3Frm2Tex5", Reason::NoResultInRange),
};

class Press : public ::testing::TestWithParam<PressRow> {};

// A result is written over what stood in the result field, with no message; a message
// clears the result field. Either way every input keeps its text.
TEST_P(Press, WritesItsResultOrSaysWhyNot) {
    const PressRow& row = GetParam();
    WindowDriver ui;
    const QString button = QString::fromLatin1(row.button);
    const QString resultField = QString::fromLatin1(row.resultField);
    ui.showPageOf(button);
    if (row.option)
        ui.click(QString::fromLatin1(row.option));
    ui.field(resultField)->setText(kStale);
    ui.fill(row.texts);
    if (row.listItem >= 0)
        ui.chooseItem(QStringLiteral("Pic2Frm3Pic2Combo1"), row.listItem);

    const Boxes boxes = ui.press(button, row.answers);

    EXPECT_EQ(boxes.prompts.size(), static_cast<qsizetype>(row.answers.size()));
    if (row.reason) {
        EXPECT_EQ(boxes.messages, QStringList{ReasonText(*row.reason)});
        EXPECT_EQ(ui.text(resultField), QString());
    } else {
        EXPECT_EQ(boxes.messages, QStringList());
        EXPECT_EQ(ui.text(resultField), row.result);
    }
    for (const auto& [field, text] : row.texts) {
        if (field != resultField) {
            EXPECT_EQ(ui.text(field), text) << field.toStdString();
        }
    }
    if (row.option) {
        EXPECT_TRUE(ui.checked(QString::fromLatin1(row.option)));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryComputeButton, Press, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PressRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
