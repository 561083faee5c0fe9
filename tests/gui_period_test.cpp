#include "names/PeriodPageNames.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fields of each group in the order of its reset; the reset focuses the first.
const QStringList kSingleSumFields{single_sum_periods::kFutureValue,
                                   single_sum_periods::kPresentValue, single_sum_periods::kRate,
                                   single_sum_periods::kPeriods};
const QStringList kSeriesFields{series_periods::kFutureValue, series_periods::kPresentValue,
                                series_periods::kRate, series_periods::kAmount,
                                series_periods::kPeriods};

// The texts, in order, for the fields given.
Texts TextsFor(const QStringList& fields, const QStringList& texts) {
    Texts all;
    for (qsizetype i = 0; i < texts.size(); ++i)
        all.emplace_back(fields[i], texts[i]);
    return all;
}

// The window with the page "求 期 间" in view.
struct PeriodPage : WindowDriver {
    PeriodPage() { chooseTab(3); }
};

TEST(PeriodPage, TabKeyFollowsTheTabIndexes) {
    PeriodPage ui;
    const QStringList expected = {
        single_sum_periods::kFutureValue,
        single_sum_periods::kPresentValue,
        single_sum_periods::kRate,
        single_sum_periods::kPeriods,
        single_sum_periods::kCompute,
        single_sum_periods::kReset,
        series_periods::kReset,
        series_periods::kFromFutureValue,
        series_periods::kAmount,
        series_periods::kRate,
        series_periods::kPresentValue,
        series_periods::kFutureValue,
        series_periods::kFromPresentValue,
        series_periods::kPeriods,
    };
    EXPECT_EQ(ui.tabRound(), expected);
}

// A failed sign check shows the retry message and clears the group, as its reset button
// does without a message; the focus lands in the future value either way.
TEST(PeriodPage, FailedSignCheckAndResetClearTheGroup) {
    PeriodPage ui;
    const struct {
        const char* button;
        const QStringList& fields; // of the button's group
        QStringList texts;
        bool retry;
    } cases[] = {
        {single_sum_periods::kCompute, kSingleSumFields, {"200", "100", "", "9"}, true},
        {single_sum_periods::kCompute, kSingleSumFields, {"200", "100", "-10", "9"}, true},
        // Single precision loses this product, so this group rejects it.
        {single_sum_periods::kCompute, kSingleSumFields, {"1E-20", "1E-20", "1E-20", "9"}, true},
        {single_sum_periods::kReset, kSingleSumFields, {"200", "100", "10", "9"}, false},
        {series_periods::kFromFutureValue, kSeriesFields, {"1000", "500", "", "100", "9"}, true},
        {series_periods::kFromPresentValue,
         kSeriesFields,
         {"1000", "500", "10", "-100", "9"},
         true},
        // The future value is empty: the present value takes no part in this press.
        {series_periods::kFromFutureValue, kSeriesFields, {"", "500", "10", "100", "9"}, true},
        {series_periods::kReset, kSeriesFields, {"1000", "500", "10", "100", "9"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button + QStringLiteral(" with ").toStdString() +
                     c.texts.join(QStringLiteral(" | ")).toStdString());
        ui.fill(TextsFor(c.fields, c.texts));
        EXPECT_EQ(ui.press(c.button).messages, c.retry ? QStringList{kRetryMessage} : QStringList{});
        const QStringList after = ui.texts(c.fields);
        EXPECT_EQ(after, QStringList(after.size(), QString()));
        // After a modal box the offscreen window may stay inactive; what counts is the
        // field that has the focus once the window is active again.
        QWidget* focus = ui.window().focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), c.fields.front());
    }
}

} // namespace
