// The exact solutions run on a pool of their own and stop when called off: a newer press of
// the group shows its own exact line after a slow one called off, the program ends at once
// when it is quit while a slow solution runs, a working window paints while two slow solutions
// run on a single processor, and a result edited by hand keeps its mark when the solution of
// the press that wrote it arrives later.
#include "common/widgets/DoubtMark.h"
#include "names/RatePageNames.h"
#include "names/WorkingWindowNames.h"
#include "tests/support/Presses.h"
#include "tests/support/PrintQString.h"
#include "tests/support/WindowDriver.h"
#include "working/ExactPool.h"
#include "working/WorkingRecord.h"
#include "working/WorkingWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/types.h>
#include <vector>

namespace {

namespace unequal = unequal_series_rate;
namespace equal = equal_series_rate;

// Twenty amounts of sixty digits from 1E-400 to 1E+18, signs mixed, against a present value
// of 1E+38: of what the fields take, about the slowest exact solution there is (half a
// second or more of whole-number arithmetic).
Answers SlowestAmounts() {
    Answers amounts;
    for (int k = 0; k < 20; ++k) {
        QString digits;
        for (int j = 0; j < 59; ++j)
            digits += QChar('0' + (j * 7 + k) % 10);
        amounts.push_back((k % 3 == 1 ? QStringLiteral("-1.") : QStringLiteral("1.")) + digits +
                          QStringLiteral("e%1").arg(-400 + 22 * k));
    }
    return amounts;
}

void PressTheSlowestAmounts(WindowDriver& ui) {
    ui.showPageOf(unequal::kFromPresentValue);
    ui.click(series_rate::kUnequal);
    ui.chooseItem(unequal::kPeriods, 19);
    ui.type(unequal::kPresentValue, QStringLiteral("1e38"));
    EXPECT_EQ(ui.press(unequal::kFromPresentValue, SlowestAmounts()).messages, QStringList());
}

WorkingRecord* RecordOf(WindowDriver& ui, const char* resultField) {
    return ui.field(QString::fromLatin1(resultField))
        ->parentWidget()
        ->findChild<WorkingRecord*>(QString(), Qt::FindDirectChildrenOnly);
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

// Pins every thread of the process, and those it starts, to one processor, and lets them all
// run anywhere again at the end.
class OnOneProcessor {
  public:
    OnOneProcessor() {
        CPU_ZERO(&all_);
        sched_getaffinity(0, sizeof all_, &all_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &all_)) {
                CPU_SET(cpu, &one);
                break;
            }
        pinned_ = setForEveryThread(one);
    }
    ~OnOneProcessor() { setForEveryThread(all_); }
    bool pinned() const { return pinned_; }

  private:
    static bool setForEveryThread(const cpu_set_t& set) {
        bool all = true;
        const QStringList tasks =
            QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& task : tasks)
            all = sched_setaffinity(static_cast<pid_t>(task.toInt()), sizeof set, &set) == 0 && all;
        return all && !tasks.isEmpty();
    }
    cpu_set_t all_;
    bool pinned_ = false;
};

// A newer press of the same group, made while the slow solution runs, calls it off and shows
// its own exact line; the slow one's never shows.
TEST(ExactPool, ANewerPressShowsItsOwnExactLineAfterACalledOffSlowOne) {
    WindowDriver ui;
    WorkingWindow* working = OpenWorkingOf(ui, unequal::kRate);
    ASSERT_NE(working, nullptr);
    PressTheSlowestAmounts(ui);
    EXPECT_GE(ExactSolutionPool()->activeThreadCount(), 1);
    ui.type(unequal::kFutureValue, QStringLiteral("231"));
    ui.chooseItem(unequal::kPeriods, 1);
    ui.press(unequal::kFromFutureValue, {QStringLiteral("100"), QStringLiteral("100")});
    ASSERT_TRUE(ui.waitForExactSolutions()); // a hang guard only
    // 100 u² + 100 u = 231 at u = 1.1.
    EXPECT_TRUE(working->text().contains(QStringLiteral("\n精确解：i = 10 %/期")))
        << working->text().toStdString();
    EXPECT_FALSE(working->text().contains(QStringLiteral("1E+38")));
    EXPECT_FALSE(working->text().contains(QStringLiteral("计算中")));
}

// Painting does not wait for the exact solutions: with two slow ones running at once (the
// window's and another record's, as a history replay makes) and every thread on a single
// processor, the working window opens and is drawn whole while both still run.
TEST(ExactPool, AWorkingPaintsWhileTwoSlowSolutionsRunOnOneProcessor) {
    OnOneProcessor pinned;
    ASSERT_TRUE(pinned.pinned());
    QThreadPool* pool = ExactSolutionPool();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(2); // both run, as on a machine with three processors or more
    {
        WindowDriver ui;
        PressTheSlowestAmounts(ui);
        WorkingRecord replay(QStringLiteral("历史记录"));
        replay.record(*RecordOf(ui, unequal::kRate)->working(), QStringLiteral("1"));
        EXPECT_EQ(pool->activeThreadCount(), 2);

        WorkingWindow* working = OpenWorkingOf(ui, unequal::kRate);
        ASSERT_NE(working, nullptr);
        const QPixmap drawn = working->grab();
        EXPECT_FALSE(drawn.isNull());
        // Drawn while neither solution has ended: the painting waited for none of them.
        EXPECT_EQ(pool->activeThreadCount(), 2);
        EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);

        ASSERT_TRUE(ui.waitForExactSolutions()); // a hang guard only
        EXPECT_TRUE(QTest::qWaitFor([&replay] { return !replay.exactPending(); }, 120000));
        EXPECT_TRUE(working->text().contains(QStringLiteral("\n精确解：")));
        EXPECT_FALSE(working->text().contains(QStringLiteral("计算中")));
    }
    pool->setMaxThreadCount(threads);
}

const char* const kQuitChild = "ORVANTA_QUIT_WHILE_SOLVING";

// The child of the test below: presses the slowest amounts and quits at once, its solution
// running. Run alone it has nothing to do.
TEST(ExactPoolChild, QuitsWhileASlowSolutionRuns) {
    if (qEnvironmentVariableIsEmpty(kQuitChild))
        GTEST_SKIP() << "the child of ExactPool.TheProgramEndsWhenQuitWhileASlowSolutionRuns";
    WindowDriver ui;
    PressTheSlowestAmounts(ui);
    std::puts(ExactSolutionPool()->activeThreadCount() > 0 ? "solving" : "solved");
    std::fflush(stdout);
    ui.window().close();
    // The window goes with the driver, then the program ends.
}

// Quit while a slow solution runs, the program ends: its solution is called off and stops,
// and nothing waits for it to finish.
TEST(ExactPool, TheProgramEndsWhenQuitWhileASlowSolutionRuns) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kQuitChild), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ExactPoolChild.*")});
    ASSERT_TRUE(child.waitForFinished(60000)); // a hang guard only
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("\nsolving\n"))) << output.toStdString();
}

// A result edited by hand before the exact solution of its press arrives keeps the mark that
// says so, in its tooltip and for a screen reader: the solution judges the number the press
// wrote, which the field no longer shows.
TEST(ExactPool, AResultEditedByHandKeepsItsMarkWhenTheSolutionArrives) {
    WindowDriver ui;
    // The mortgage: .8625664 where the exact rate is 0.685998148446 %, which would be marked.
    MakePress(ui, PressNamed("EqualSeriesRateFromPresentLongSeries"));
    // No event loop has run since the press, so its solution cannot have arrived yet.
    ASSERT_TRUE(RecordOf(ui, equal::kRate)->exactPending());
    ui.type(QString::fromLatin1(equal::kRate), QStringLiteral("0.7"));
    const QString mark =
        QStringLiteral("存疑：结果框中的文字已被手动改动，不是计算所得。按 F2 查看计算过程。");
    QLineEdit* field = ui.field(QString::fromLatin1(equal::kRate));
    EXPECT_EQ(DoubtOf(field), mark);

    ASSERT_TRUE(ui.waitForExactSolutions()); // a hang guard only
    EXPECT_EQ(DoubtOf(field), mark);
    EXPECT_TRUE(field->toolTip().endsWith(mark)) << field->toolTip().toStdString();
    EXPECT_FALSE(field->toolTip().contains(QStringLiteral("精确解")))
        << field->toolTip().toStdString();
    EXPECT_TRUE(field->accessibleDescription().endsWith(mark))
        << field->accessibleDescription().toStdString();
    WorkingWindow* working = OpenWorkingOf(ui, equal::kRate);
    ASSERT_NE(working, nullptr);
    EXPECT_TRUE(working->text().contains(QStringLiteral(
        "结果框中的文字已被手动改为“0.7”，不是计算所得；这里是改动前那次计算的过程。")))
        << working->text().toStdString();
    EXPECT_TRUE(working->text().contains(QStringLiteral("0.685998148446")));
}

} // namespace
