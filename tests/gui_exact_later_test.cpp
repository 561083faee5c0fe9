// A search's exact solution is found on another thread: the press shows its result at once,
// the working says "精确解：计算中…" until the solution arrives and then shows it in place; a
// newer press or a reset makes the older solution count for nothing.
#include "names/RatePageNames.h"
#include "names/WorkingWindowNames.h"
#include "tests/support/WindowDriver.h"
#include "working/ExactPool.h"
#include "working/WorkingRecord.h"
#include "working/WorkingWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

namespace equal = equal_series_rate;
namespace unequal = unequal_series_rate;

// Twenty amounts of sixty digits from 1E-38 to 1E+38, signs mixed: of the inputs single
// precision holds, their exact solution takes about the longest, tens of milliseconds.
Answers SixtyDigitAmounts() {
    Answers amounts;
    for (int k = 0; k < 20; ++k) {
        QString digits;
        for (int j = 0; j < 59; ++j)
            digits += QChar('0' + (j * 7 + k) % 10);
        amounts.push_back((k % 3 == 1 ? QStringLiteral("-1.") : QStringLiteral("1.")) + digits +
                          QStringLiteral("e%1").arg(-38 + 4 * k));
    }
    return amounts;
}

WorkingWindow* OpenWorkingOf(WindowDriver& ui, const char* resultField) {
    QLineEdit* field = ui.field(QString::fromLatin1(resultField));
    auto* action = field->parentWidget()->findChild<QAction*>(working_window::kShowAction,
                                                              Qt::FindDirectChildrenOnly);
    if (!action)
        return nullptr;
    action->trigger();
    return WorkingWindow::Existing(field);
}

WorkingRecord* RecordOf(WindowDriver& ui, const char* resultField) {
    return ui.field(QString::fromLatin1(resultField))->parentWidget()->findChild<WorkingRecord*>();
}

QString SummaryOf(WorkingWindow* working) {
    return working->findChild<QLabel*>(working_window::kSummary)->text();
}

// The slow twenty amounts against 1E+38 from the present value.
void PressTheSlowAmounts(WindowDriver& ui) {
    ui.showPageOf(unequal::kFromPresentValue);
    ui.click(series_rate::kUnequal);
    ui.chooseItem(unequal::kPeriods, 19);
    ui.type(unequal::kPresentValue, QStringLiteral("1e38"));
    EXPECT_EQ(ui.press(unequal::kFromPresentValue, SixtyDigitAmounts()).messages, QStringList());
}

TEST(ExactLater, TheResultComesAtOnceAndTheExactSolutionFollows) {
    WindowDriver ui;
    ui.showPageOf(unequal::kFromPresentValue);
    ui.click(series_rate::kUnequal);
    WorkingWindow* working = OpenWorkingOf(ui, unequal::kRate);
    ASSERT_NE(working, nullptr);
    PressTheSlowAmounts(ui);
    // At once: the result in its field, the working with its steps, the solution pending. A
    // solution is taken in by the event loop, which has not run since the press recorded
    // its working (no box opened after it): so these hold however fast the solving.
    EXPECT_FALSE(ui.text(unequal::kRate).trimmed().isEmpty());
    EXPECT_TRUE(RecordOf(ui, unequal::kRate)->exactPending());
    EXPECT_TRUE(SummaryOf(working).contains(QStringLiteral("精确解：计算中…")))
        << SummaryOf(working).toStdString();
    EXPECT_TRUE(working->text().contains(QStringLiteral("\n精确解：计算中…\n")));
    EXPECT_TRUE(working->text().contains(QStringLiteral("逐步搜索")));

    ASSERT_TRUE(ui.waitForExactSolutions());
    EXPECT_FALSE(SummaryOf(working).contains(QStringLiteral("计算中")));
    EXPECT_FALSE(working->text().contains(QStringLiteral("计算中")));
    EXPECT_TRUE(working->text().contains(QStringLiteral("\n精确解：")));
}

TEST(ExactLater, ANewerPressOrAResetDiscardsTheOlderSolution) {
    WindowDriver ui;
    PressTheSlowAmounts(ui);
    // A press of the other button of the same panel, while the first is still being solved.
    ui.type(unequal::kFutureValue, QStringLiteral("231"));
    ui.chooseItem(unequal::kPeriods, 1);
    ui.press(unequal::kFromFutureValue, {QStringLiteral("100"), QStringLiteral("100")});
    ASSERT_TRUE(ui.waitForExactSolutions());
    WorkingWindow* working = OpenWorkingOf(ui, unequal::kRate);
    ASSERT_NE(working, nullptr);
    // 100 u² + 100 u = 231 at u = 1.1: the newer press's solution, and only it.
    EXPECT_TRUE(working->text().contains(QStringLiteral("\n精确解：i = 10 %/期")))
        << working->text().toStdString();
    EXPECT_FALSE(working->text().contains(QStringLiteral("1E+38")));

    PressTheSlowAmounts(ui);
    ui.press(unequal::kReset);
    ASSERT_TRUE(ui.waitForExactSolutions());
    EXPECT_FALSE(RecordOf(ui, unequal::kRate)->working().has_value());
    EXPECT_EQ(working->text(), QStringLiteral("尚未计算"));
}

// Closing the window while a solution is being found ends the program's work on it.
TEST(ExactLater, ClosingTheWindowCallsTheSolutionOff) {
    {
        WindowDriver ui;
        PressTheSlowAmounts(ui);
        EXPECT_TRUE(RecordOf(ui, unequal::kRate)->exactPending());
    }
    EXPECT_TRUE(ExactSolutionPool()->waitForDone(120000));
}

} // namespace
