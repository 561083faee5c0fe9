#include "names/CoefficientPageNames.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The window with the coefficient page in view.
struct CoefficientPage : WindowDriver {
    CoefficientPage() { chooseTab(1); }
};

TEST(CoefficientPage, StartsCompoundAndOrdinary) {
    CoefficientPage ui;
    EXPECT_TRUE(ui.checked(single_sum_factors::kCompound));
    EXPECT_FALSE(ui.checked(single_sum_factors::kSimple));
    EXPECT_TRUE(ui.checked(annuity_factors::kOrdinary));
    EXPECT_TRUE(ui.enabled(annuity_factors::kFutureFactor));
    EXPECT_TRUE(ui.enabled(annuity_factors::kPeriods));
    EXPECT_FALSE(ui.shown(annuity_factors::kDeferredPeriodsLabel));
    EXPECT_FALSE(ui.shown(annuity_factors::kDeferredPeriods));
}

// The Tab key from the tab strip over the page follows the tab indexes of the three groups,
// the hidden deferred-periods field left out. Which option of a group the toolkit stops at
// is its own affair: only the fields and buttons are compared.
TEST(CoefficientPage, TabKeyFollowsTheTabIndexes) {
    CoefficientPage ui;
    QStringList visited = ui.tabRound();
    const QStringList options{single_sum_factors::kSimple, single_sum_factors::kCompound,
                              annuity_factors::kOrdinary,  annuity_factors::kDue,
                              annuity_factors::kPerpetual, annuity_factors::kDeferred};
    visited.removeIf([&](const QString& name) { return options.contains(name); });
    const QStringList expected = {
        single_sum_factors::kRate,         single_sum_factors::kPeriods,
        single_sum_factors::kFutureFactor, single_sum_factors::kPresentFactor,
        single_sum_factors::kFactor,       annuity_factors::kRate,
        annuity_factors::kPeriods,         annuity_factors::kFutureFactor,
        annuity_factors::kPresentFactor,   annuity_factors::kFactor,
        single_sum_factors::kReset,        annuity_factors::kReset,
        continuous_factors::kRate,         continuous_factors::kPeriods,
        continuous_factors::kFutureFactor, continuous_factors::kPresentFactor,
        continuous_factors::kFactor,       continuous_factors::kReset};
    EXPECT_EQ(visited, expected);
}

// A press of a group of a rate, a number of periods and a factor, and what its boxes said.
struct Rejection {
    const char* rate;
    const char* periods;
    const char* button;
    QStringList messages;
};

// The fields of such a group.
struct RateAndPeriods {
    const char* rate;
    const char* periods;
    const char* factor;
};

// Each press, over a factor left from before, ends with the three fields empty and the
// focus in the rate field; beforePress and afterPress add what a group does besides.
void ExpectEachPressClears(const RateAndPeriods& group, std::initializer_list<Rejection> rows,
                           const std::function<void(CoefficientPage&)>& beforePress,
                           const std::function<void(CoefficientPage&)>& afterPress) {
    CoefficientPage ui;
    for (const Rejection& row : rows) {
        SCOPED_TRACE(std::string("rate ") + row.rate + ", periods " + row.periods + ", " +
                     row.button);
        ui.type(group.factor, QStringLiteral(" 2"));
        ui.type(group.rate, QString::fromLatin1(row.rate));
        ui.type(group.periods, QString::fromLatin1(row.periods));
        beforePress(ui);
        EXPECT_EQ(ui.press(row.button).messages, row.messages);
        for (const char* field : {group.rate, group.periods, group.factor})
            EXPECT_EQ(ui.text(field), QString()) << field;
        EXPECT_EQ(ui.focused(), group.rate);
        afterPress(ui);
    }
}

// A rejected input and the reset button both clear the group, focus the rate field and
// bring back "复利", so a chosen "单利" is lost.
TEST(SingleSumFactors, RejectionAndResetClearTheGroupAndChooseCompound) {
    using namespace single_sum_factors;
    ExpectEachPressClears(
        {kRate, kPeriods, kFactor},
        {
            {"10", "", kFutureFactor, {kRetryMessage}},
            {"abc", "10", kPresentFactor, {kRetryMessage}},
            {"-10", "10", kFutureFactor, {kRetryMessage}},
            {"1e-30", "1e-30", kPresentFactor, {kRetryMessage}}, // vanishes in single precision
            {"10", "10", kReset, {}},
        },
        [](CoefficientPage& ui) { ui.click(kSimple); },
        [](CoefficientPage& ui) {
            EXPECT_TRUE(ui.checked(kCompound));
            EXPECT_FALSE(ui.checked(kSimple));
        });
}

TEST(SingleSumFactors, ChoosingTheInterestLeavesTheResultAlone) {
    CoefficientPage ui;
    ui.type(single_sum_factors::kRate, QStringLiteral("10"));
    ui.type(single_sum_factors::kPeriods, QStringLiteral("10"));
    ui.press(single_sum_factors::kFutureFactor);
    ui.click(single_sum_factors::kSimple);
    EXPECT_EQ(ui.text(single_sum_factors::kFactor), QStringLiteral(" 2.593743"));
    ui.press(single_sum_factors::kFutureFactor);
    ui.click(single_sum_factors::kCompound);
    EXPECT_EQ(ui.text(single_sum_factors::kFactor), QStringLiteral(" 2"));
}

// Which controls each kind of annuity can use; choosing a kind clears and recomputes nothing.
TEST(AnnuityFactors, EachKindSetsItsControlsAndKeepsEveryText) {
    CoefficientPage ui;
    ui.click(annuity_factors::kDeferred);
    const struct {
        const char* field;
        const char* text;
    } texts[] = {{annuity_factors::kRate, "10"},
                 {annuity_factors::kPeriods, "10"},
                 {annuity_factors::kFactor, " 4.616504"},
                 {annuity_factors::kDeferredPeriods, "3"}};
    for (const auto& t : texts)
        ui.type(t.field, QString::fromLatin1(t.text));

    const struct {
        const char* kind;
        bool future, periods, deferred;
    } modes[] = {
        {annuity_factors::kPerpetual, false, false, false},
        {annuity_factors::kDeferred, false, true, true},
        {annuity_factors::kDue, true, true, false},
        {annuity_factors::kPerpetual, false, false, false},
        {annuity_factors::kOrdinary, true, true, false},
        {annuity_factors::kDeferred, false, true, true},
    };
    for (const auto& mode : modes) {
        ui.click(mode.kind);
        EXPECT_TRUE(ui.checked(mode.kind));
        EXPECT_EQ(ui.enabled(annuity_factors::kFutureFactor), mode.future) << mode.kind;
        EXPECT_TRUE(ui.enabled(annuity_factors::kPresentFactor)) << mode.kind;
        EXPECT_EQ(ui.enabled(annuity_factors::kPeriods), mode.periods) << mode.kind;
        EXPECT_EQ(ui.shown(annuity_factors::kDeferredPeriodsLabel), mode.deferred) << mode.kind;
        EXPECT_EQ(ui.shown(annuity_factors::kDeferredPeriods), mode.deferred) << mode.kind;
        for (const auto& t : texts)
            EXPECT_EQ(ui.text(t.field), QString::fromLatin1(t.text)) << mode.kind;
    }
}

// Each kind checks its own values; a rejection, like the reset button, clears all four
// fields and brings back the ordinary annuity with its controls.
TEST(AnnuityFactors, RejectionAndResetBringBackTheOrdinaryAnnuity) {
    using namespace annuity_factors;
    const struct {
        const char* kind;
        const char* rate;
        const char* periods;
        const char* deferred;
        const char* button;
        QStringList messages;
    } rows[] = {
        {kOrdinary, "10", "", "", kFutureFactor, {kRetryMessage}},
        {kDue, "-10", "10", "", kPresentFactor, {kRetryMessage}},
        {kPerpetual, "", "10", "", kPresentFactor, {kRetryMessage}},
        {kPerpetual, "-8", "-10", "", kPresentFactor, {kRetryMessage}}, // r alone is checked
        {kDeferred, "10", "10", "", kPresentFactor, {kRetryMessage}},
        {kDeferred, "10", "10", "0", kPresentFactor, {kRetryMessage}},
        {kDeferred, "10", "10", "3", kReset, {}},
    };
    CoefficientPage ui;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " rate " + row.rate + ", periods " + row.periods +
                     ", deferred " + row.deferred + ", " + row.button);
        ui.click(kOrdinary);
        ui.type(kFactor, QStringLiteral(" 10"));
        ui.type(kRate, QString::fromLatin1(row.rate));
        ui.type(kPeriods, QString::fromLatin1(row.periods));
        ui.click(kDeferred);
        ui.type(kDeferredPeriods, QString::fromLatin1(row.deferred));
        ui.click(row.kind);
        EXPECT_EQ(ui.press(row.button).messages, row.messages);
        for (const char* field : {kRate, kPeriods, kFactor, kDeferredPeriods})
            EXPECT_EQ(ui.text(field), QString()) << field;
        EXPECT_TRUE(ui.checked(kOrdinary));
        EXPECT_TRUE(ui.enabled(kFutureFactor));
        EXPECT_TRUE(ui.enabled(kPeriods));
        EXPECT_FALSE(ui.shown(kDeferredPeriodsLabel));
        EXPECT_FALSE(ui.shown(kDeferredPeriods));
        EXPECT_EQ(ui.focused(), kRate);
    }
}

TEST(ContinuousFactors, RejectionAndResetClearTheGroup) {
    using namespace continuous_factors;
    const auto nothing = [](CoefficientPage&) {};
    ExpectEachPressClears({kRate, kPeriods, kFactor},
                          {
                              {"0.1", "", kFutureFactor, {kRetryMessage}},
                              {"0.1", "-10", kPresentFactor, {kRetryMessage}},
                              {"0.1", "10", kReset, {}},
                          },
                          nothing, nothing);
}

} // namespace
