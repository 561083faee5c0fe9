/*
 * Tests the rate tab through the real window: its start-up state, the Tab order in both series
 * modes, the nominal and effective rate frame, the single-sum rate frame and the equal and unequal
 * series panels. The helpers check one shared pattern: a rejected press shows the retry message
 * alone, then empties every field of its group and puts the focus in the group's first field; the
 * reset button does the same with no box. The unequal panel departs from it, since its reset keeps
 * the last result and returns the period list to its first item. Each test makes its own
 * WindowDriver, so no typed text carries from one case to the next.
 */
#include "names/RatePageNames.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/WindowDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <string>

namespace {

// The index chooseTab takes for the rate tab; every test here goes to it first.
constexpr int kRatePage = 2;

// After a reset: every one of the fields empty, and the focus in the first of the group.
void expectClearedAndFocused(WindowDriver& ui, const QStringList& fields, const char* focus) {
    // The list passed in includes the group's result field, so a reset must empty the result as
    // well as the inputs.
    for (const QString& field : fields)
        EXPECT_EQ(ui.text(field), QString()) << field.toStdString();
    EXPECT_EQ(ui.focused(), QString::fromLatin1(focus));
}

// A press whose sign check fails: the retry message alone, then the group reset.
void expectRetryAndCleared(WindowDriver& ui, const char* button, const QStringList& fields,
                           const char* focus) {
    // A fatal assertion in a helper returns from the helper only, so on a wrong box count the
    // caller's loop goes on to its next case.
    const auto boxes = ui.click(QString::fromLatin1(button));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kRetryMessage);
    expectClearedAndFocused(ui, fields, focus);
}

// The reset button empties every field of its group, with no box, whatever they held.
void expectResetButtonClears(const char* resetButton, const QStringList& fields,
                             const char* focus) {
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    // Every field, the result field included, gets "5" so the reset has something to clear in
    // each.
    for (const QString& field : fields)
        ui.type(field, QStringLiteral("5"));
    // An empty list of boxes means the reset button shows neither a message nor a prompt.
    EXPECT_TRUE(ui.click(QString::fromLatin1(resetButton)).empty());
    expectClearedAndFocused(ui, fields, focus);
}

// The prompt texts expected for periods 1 to count; for a count of 3 they are "请输入第1期的金额",
// "请输入第2期的金额" and "请输入第3期的金额".
QStringList prompts(int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QStringLiteral("请输入第%1期的金额").arg(i);
    return texts;
}

// ---- Start-up and the Tab key ---------------------------------------------------------

TEST(RatePage, StartsWithTheEqualPanelAndOnePeriodListed) {
    WindowDriver ui;
    EXPECT_TRUE(ui.find<QRadioButton>(series_rate::kEqual)->isChecked());
    EXPECT_FALSE(ui.find<QRadioButton>(series_rate::kUnequal)->isChecked());
    // Only the equal panel shows at start-up, matching the checked equal option.
    EXPECT_FALSE(ui.find(equal_series_rate::kPanel)->isHidden());
    EXPECT_TRUE(ui.find(unequal_series_rate::kPanel)->isHidden());
    auto* list = ui.find<QComboBox>(unequal_series_rate::kPeriods);
    // The list is not editable, so a period count can only be chosen from its twenty items, not
    // typed.
    EXPECT_FALSE(list->isEditable());
    ASSERT_EQ(list->count(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(list->itemText(i), QString::number(i + 1));
    EXPECT_EQ(list->currentText(), QStringLiteral("1"));
}

TEST(RatePage, TabKeyFollowsTheTabIndexes) {
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    // The stops of the conversion frame, the single-sum frame and the equal option, shared by both
    // modes.
    const QStringList frames{rate_conversion::kNominalRate,
                             rate_conversion::kEffectiveRate,
                             rate_conversion::kPeriodsPerYear,
                             rate_conversion::kComputeNominal,
                             rate_conversion::kComputeEffective,
                             single_sum_rate::kRate,
                             single_sum_rate::kPeriods,
                             single_sum_rate::kPresentValue,
                             single_sum_rate::kFutureValue,
                             single_sum_rate::kCompute,
                             single_sum_rate::kReset,
                             series_rate::kEqual};
    // The equal panel's stops in the order the test requires; the rate field is reached after the
    // reset and before the from-future button.
    const QStringList equal{equal_series_rate::kAmount,
                            equal_series_rate::kPeriods,
                            equal_series_rate::kFutureValue,
                            equal_series_rate::kPresentValue,
                            equal_series_rate::kFromPresentValue,
                            equal_series_rate::kReset,
                            equal_series_rate::kRate,
                            equal_series_rate::kFromFutureValue};
    // tabRound gives one full cycle of the Tab key, so the whole order is compared, not just its
    // first stops.
    EXPECT_EQ(ui.tabRound(), frames + equal);
    ui.click(series_rate::kUnequal);
    QStringList unequal = frames;
    // In unequal mode the option stop is the unequal one, and the hidden equal panel's fields drop
    // out of the cycle.
    unequal.back() = series_rate::kUnequal;
    const QStringList panel{unequal_series_rate::kPeriods,
                            unequal_series_rate::kPresentValue,
                            unequal_series_rate::kFutureValue,
                            unequal_series_rate::kFromFutureValue,
                            unequal_series_rate::kFromPresentValue,
                            unequal_series_rate::kRate,
                            unequal_series_rate::kReset};
    EXPECT_EQ(ui.tabRound(), unequal + panel);
}

// ---- Nominal and effective rates -------------------------------------------------------

TEST(RateConversionFrame, LeavesTheOtherFieldsAsTyped) {
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    ui.type(rate_conversion::kNominalRate, QStringLiteral("12"));
    ui.type(rate_conversion::kEffectiveRate, QStringLiteral("99"));
    ui.type(rate_conversion::kPeriodsPerYear, QStringLiteral("12"));
    ui.click(rate_conversion::kComputeEffective);
    EXPECT_EQ(ui.text(rate_conversion::kNominalRate), QStringLiteral("12"));
    // Effective from 12% nominal, compounded 12 times: 1.01^12 = 1.126825, so 12.6825%, written
    // over the 99 with a leading blank.
    EXPECT_EQ(ui.text(rate_conversion::kEffectiveRate), QStringLiteral(" 12.6825"));
    EXPECT_EQ(ui.text(rate_conversion::kPeriodsPerYear), QStringLiteral("12"));
    ui.type(rate_conversion::kEffectiveRate, QStringLiteral("8.16"));
    ui.type(rate_conversion::kPeriodsPerYear, QStringLiteral("2"));
    ui.click(rate_conversion::kComputeNominal);
    // Nominal from 8.16% effective with 2 periods: the square root of 1.0816 is 1.04, and 2 × 0.04
    // gives 8%.
    EXPECT_EQ(ui.text(rate_conversion::kNominalRate), QStringLiteral(" 8"));
    // The effective field that was read keeps its typed text; only the other rate field is
    // written.
    EXPECT_EQ(ui.text(rate_conversion::kEffectiveRate), QStringLiteral("8.16"));
}

TEST(RateConversionFrame, ARejectedPressClearsAllThreeFields) {
    // Rejected cases: a periods count that is empty, zero or negative, and a rate that is negative
    // or empty.
    const struct {
        const char* rate;
        const char* m;
        const char* button;
    } rejected[] = {
        {"12", "", rate_conversion::kComputeEffective},
        {"12", "0", rate_conversion::kComputeEffective},
        {"12", "-2", rate_conversion::kComputeEffective},
        {"-5", "4", rate_conversion::kComputeNominal},
        {"", "4", rate_conversion::kComputeNominal},
    };
    for (const auto& r : rejected) {
        SCOPED_TRACE(std::string(r.button) + " rate " + r.rate + ", m " + r.m);
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        // The button reads the rate field it does not write; the other one holds a leftover.
        const bool toEffective =
            QString::fromLatin1(r.button) == rate_conversion::kComputeEffective;
        ui.type(rate_conversion::kNominalRate,
                toEffective ? QString::fromLatin1(r.rate) : QStringLiteral("1"));
        ui.type(rate_conversion::kEffectiveRate,
                toEffective ? QStringLiteral("1") : QString::fromLatin1(r.rate));
        ui.type(rate_conversion::kPeriodsPerYear, QString::fromLatin1(r.m));
        const auto boxes = ui.click(QString::fromLatin1(r.button));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, kRetryMessage);
        for (const char* field : {rate_conversion::kNominalRate, rate_conversion::kEffectiveRate,
                                  rate_conversion::kPeriodsPerYear})
            EXPECT_EQ(ui.text(QString::fromLatin1(field)), QString()) << field;
        // After the retry all three fields are empty and the focus is back in the nominal rate
        // field.
        EXPECT_EQ(ui.focused(), rate_conversion::kNominalRate);
    }
}

// ---- Rate of a single sum --------------------------------------------------------------

TEST(SingleSumRateFrame, RejectedInputAndTheResetButtonClearTheFrame) {
    const struct {
        const char *pv, *fv, *n;
    } rejected[] = {
        {"", "200", "10"}, {"100", "200", "0"}, {"100", "-200", "10"}, {"100", "200", "abc"}};
    // The rate field is listed too: the 7 typed into it must be cleared along with the inputs, and
    // the focus goes to the future value, which comes first here.
    const QStringList fields{single_sum_rate::kFutureValue, single_sum_rate::kPresentValue,
                             single_sum_rate::kPeriods, single_sum_rate::kRate};
    for (const auto& r : rejected) {
        SCOPED_TRACE(std::string("present ") + r.pv + ", future " + r.fv + ", n " + r.n);
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        ui.type(single_sum_rate::kPresentValue, QString::fromLatin1(r.pv));
        ui.type(single_sum_rate::kFutureValue, QString::fromLatin1(r.fv));
        ui.type(single_sum_rate::kPeriods, QString::fromLatin1(r.n));
        ui.type(single_sum_rate::kRate, QStringLiteral("7"));
        expectRetryAndCleared(ui, single_sum_rate::kCompute, fields, single_sum_rate::kFutureValue);
    }
    expectResetButtonClears(single_sum_rate::kReset, fields, single_sum_rate::kFutureValue);
}

// ---- Equal-amount panel ----------------------------------------------------------------

TEST(EqualSeriesPanel, EachSearchReadsOnlyItsOwnTarget) {
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    ui.type(equal_series_rate::kAmount, QStringLiteral("100"));
    ui.type(equal_series_rate::kPeriods, QStringLiteral("10"));
    ui.type(equal_series_rate::kFutureValue, QStringLiteral("1500"));
    ui.type(equal_series_rate::kPresentValue, QStringLiteral("700"));
    ui.click(equal_series_rate::kFromPresentValue);
    // With 100 paid for 10 periods, a present value of 700 gives 7.07522% per period.
    EXPECT_EQ(ui.text(equal_series_rate::kRate), QStringLiteral(" 7.07522"));
    ui.click(equal_series_rate::kFromFutureValue);
    // The same amount and periods with a future value of 1500 give 7.251078%, so each button uses
    // only its own target field.
    EXPECT_EQ(ui.text(equal_series_rate::kRate), QStringLiteral(" 7.251078"));
    // Neither search changes the targets it read or did not read.
    EXPECT_EQ(ui.text(equal_series_rate::kFutureValue), QStringLiteral("1500"));
    EXPECT_EQ(ui.text(equal_series_rate::kPresentValue), QStringLiteral("700"));
}

TEST(EqualSeriesPanel, RejectedInputAndTheResetButtonClearThePanel) {
    const QStringList fields{equal_series_rate::kAmount, equal_series_rate::kPeriods,
                             equal_series_rate::kFutureValue, equal_series_rate::kPresentValue,
                             equal_series_rate::kRate};
    const struct {
        const char *amount, *periods, *target, *button;
    } rejected[] = {
        {"100", "0", "700", equal_series_rate::kFromPresentValue},
        {"100", "0.4", "700", equal_series_rate::kFromPresentValue},
        {"", "10", "700", equal_series_rate::kFromPresentValue},
        {"100", "10", "", equal_series_rate::kFromFutureValue},
        {"-100", "10", "700", equal_series_rate::kFromPresentValue},
        {"-100", "-10", "-1500", equal_series_rate::kFromFutureValue},
    };
    for (const auto& r : rejected) {
        SCOPED_TRACE(std::string(r.button) + " amount " + r.amount + ", n " + r.periods +
                     ", target " + r.target);
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        ui.type(equal_series_rate::kAmount, QString::fromLatin1(r.amount));
        ui.type(equal_series_rate::kPeriods, QString::fromLatin1(r.periods));
        // The same target goes into both target fields, so whichever button is pressed reads it.
        ui.type(equal_series_rate::kFutureValue, QString::fromLatin1(r.target));
        ui.type(equal_series_rate::kPresentValue, QString::fromLatin1(r.target));
        ui.type(equal_series_rate::kRate, QStringLiteral("7"));
        expectRetryAndCleared(ui, r.button, fields, equal_series_rate::kAmount);
    }
    expectResetButtonClears(equal_series_rate::kReset, fields, equal_series_rate::kAmount);
}

// ---- Switching panels ------------------------------------------------------------------

TEST(SeriesFrame, OptionsSwitchThePanelsWhichKeepTheirTexts) {
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    QWidget* equal = ui.find(equal_series_rate::kPanel);
    QWidget* unequal = ui.find(unequal_series_rate::kPanel);
    ui.type(equal_series_rate::kAmount, QStringLiteral("100"));
    // A result set by hand, to show that switching panels does not clear it.
    ui.field(equal_series_rate::kRate)->setText(QStringLiteral(" 7.07522"));
    ui.click(series_rate::kUnequal);
    EXPECT_TRUE(equal->isHidden());
    EXPECT_FALSE(unequal->isHidden());
    ui.type(unequal_series_rate::kPresentValue, QStringLiteral("500"));
    // Index 2 of the list shows "3"; that choice must survive the switch back.
    ui.find<QComboBox>(unequal_series_rate::kPeriods)->setCurrentIndex(2);
    ui.click(series_rate::kEqual);
    EXPECT_FALSE(equal->isHidden());
    EXPECT_TRUE(unequal->isHidden());
    EXPECT_EQ(ui.text(equal_series_rate::kAmount), QStringLiteral("100"));
    EXPECT_EQ(ui.text(equal_series_rate::kRate), QStringLiteral(" 7.07522"));
    EXPECT_EQ(ui.text(unequal_series_rate::kPresentValue), QStringLiteral("500"));
    EXPECT_EQ(ui.find<QComboBox>(unequal_series_rate::kPeriods)->currentText(),
              QStringLiteral("3"));
}

// ---- Unequal-amount panel --------------------------------------------------------------

// One prompt per period in the list, each with an empty title and "0" to start from; the
// amounts answered are the series the rate is found for.
TEST(UnequalSeriesPanel, AsksForTheAmountOfEveryPeriodInTheList) {
    // One period, a few, and the full list of twenty.
    for (int count : {1, 3, 20}) {
        SCOPED_TRACE(count);
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        ui.click(series_rate::kUnequal);
        // Item count − 1 shows the number count, as the list starts at "1".
        ui.chooseItem(unequal_series_rate::kPeriods, count - 1);
        ui.type(unequal_series_rate::kPresentValue, QStringLiteral("50"));
        const auto boxes =
            ui.click(unequal_series_rate::kFromPresentValue, Answers(count, QStringLiteral("100")));
        QStringList texts;
        for (const SeenBox& box : boxes) {
            EXPECT_EQ(box.kind, QStringLiteral("input"));
            EXPECT_EQ(box.title, QString());
            EXPECT_EQ(box.defaultText, QStringLiteral("0"));
            texts << box.text;
        }
        EXPECT_EQ(texts, prompts(count));
        // Only that some rate is written is checked; the digits belong to the calc tests.
        EXPECT_FALSE(ui.text(unequal_series_rate::kRate).isEmpty());
    }
}

// The target is checked before any prompt; the reset keeps the last result.
TEST(UnequalSeriesPanel, RejectedTargetAndResetKeepTheResult) {
    // Targets that are empty, zero, negative or not a number, each tried with both buttons.
    for (const char* target : {"", "0", "-500", "abc"}) {
        for (const char* button :
             {unequal_series_rate::kFromFutureValue, unequal_series_rate::kFromPresentValue}) {
            SCOPED_TRACE(std::string(button) + " target " + target);
            WindowDriver ui;
            ui.chooseTab(kRatePage);
            ui.click(series_rate::kUnequal);
            // Index 4 chooses five periods, so the reset's return of the list to "1" is visible.
            ui.find<QComboBox>(unequal_series_rate::kPeriods)->setCurrentIndex(4);
            const bool fromFuture =
                QString::fromLatin1(button) == unequal_series_rate::kFromFutureValue;
            ui.type(unequal_series_rate::kFutureValue,
                    fromFuture ? QString::fromLatin1(target) : QStringLiteral("700"));
            ui.type(unequal_series_rate::kPresentValue,
                    fromFuture ? QStringLiteral("500") : QString::fromLatin1(target));
            ui.field(unequal_series_rate::kRate)->setText(QStringLiteral(" 8.210962"));
            const auto boxes = ui.click(QString::fromLatin1(button));
            // One box, the retry message, and no prompt: the target is rejected before any amount
            // is asked for.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].kind, QStringLiteral("message"));
            EXPECT_EQ(boxes[0].text, kRetryMessage);
            EXPECT_EQ(ui.text(unequal_series_rate::kFutureValue), QString());
            EXPECT_EQ(ui.text(unequal_series_rate::kPresentValue), QString());
            // The result set before the press is still there after the reset.
            EXPECT_EQ(ui.text(unequal_series_rate::kRate), QStringLiteral(" 8.210962"));
            EXPECT_EQ(ui.find<QComboBox>(unequal_series_rate::kPeriods)->currentText(),
                      QStringLiteral("1"));
            EXPECT_EQ(ui.focused(), unequal_series_rate::kFutureValue);
        }
    }
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    ui.click(series_rate::kUnequal);
    // The last item, twenty periods, before the reset button is pressed.
    ui.find<QComboBox>(unequal_series_rate::kPeriods)->setCurrentIndex(19);
    ui.type(unequal_series_rate::kFutureValue, QStringLiteral("700"));
    ui.type(unequal_series_rate::kPresentValue, QStringLiteral("500"));
    ui.field(unequal_series_rate::kRate)->setText(QStringLiteral(" 8.210962"));
    // The reset button empties both targets with no box, keeps the result and puts the list back
    // to its first item.
    EXPECT_TRUE(ui.click(unequal_series_rate::kReset).empty());
    EXPECT_EQ(ui.text(unequal_series_rate::kFutureValue), QString());
    EXPECT_EQ(ui.text(unequal_series_rate::kPresentValue), QString());
    EXPECT_EQ(ui.text(unequal_series_rate::kRate), QStringLiteral(" 8.210962"));
    EXPECT_EQ(ui.find<QComboBox>(unequal_series_rate::kPeriods)->currentText(),
              QStringLiteral("1"));
    EXPECT_EQ(ui.focused(), unequal_series_rate::kFutureValue);
}

} // namespace
