// The history of the real window, on a real SQLite file in a temporary folder: every press
// recorded as typed, the history window reached from the keyboard, a result field and the
// working, a recorded press filled back and shown again, and a homework of five problems that
// survives the program being killed, saved as a notebook, opened and printed as one PDF.
#include "app/PressHistory.h"
#include "names/CoefficientPageNames.h"
#include "names/NotebookNames.h"
#include "names/RatePageNames.h"
#include "names/WorkingWindowNames.h"
#include "notebook/HistoryRecorder.h"
#include "notebook/HistoryStore.h"
#include "notebook/widgets/HistoryModel.h"
#include "notebook/widgets/HistoryWindow.h"
#include "notebook/widgets/NotebookWindow.h"
#include "tests/support/Exports.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/PdfReading.h"
#include "tests/support/Presses.h"
#include "tests/support/PrintQString.h"
#include "working/WorkingRecord.h"
#include "working/WorkingWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kWaitMs = 30000;

// The window with its history in a folder, and the presses the recorder has stored.
struct HistoryWindowDriver {
    explicit HistoryWindowDriver(const QString& folder)
        : history(new PressHistory(&ui.window(), folder)) {
        QObject::connect(history->recorder(), &HistoryRecorder::opened, &ui.window(),
                         [this] { opened = true; });
        QObject::connect(history->recorder(), &HistoryRecorder::recorded, &ui.window(),
                         [this](const PressEntry& entry) { stored << entry; });
        EXPECT_TRUE(QTest::qWaitFor([this] { return opened; }, kWaitMs));
    }

    // Makes the press and waits until the history has stored it.
    PressEntry press(const PressRow& row) {
        const qsizetype before = stored.size();
        MakePress(ui, row);
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored.size() > before; }, kWaitMs)) << row.name;
        return stored.isEmpty() ? PressEntry() : stored.last();
    }

    WindowDriver ui;
    PressHistory* history; // the window owns it
    bool opened = false;
    QList<PressEntry> stored;
};

// "label=typed" of each input, cancelled prompts as "label=×", joined by ";".
QString InputsOf(const PressEntry& entry) {
    QStringList inputs;
    for (const PressInput& input : entry.inputs)
        inputs << input.label + QLatin1Char('=') +
                      (input.cancelled ? QStringLiteral("×") : input.typed);
    return inputs.join(QLatin1Char(';'));
}

QList<PressEntry> ReadHistory(const QString& folder) {
    HistoryStore store(folder);
    EXPECT_TRUE(store.openForReading().problem.isEmpty());
    QList<PressEntry> entries;
    EXPECT_TRUE(store.forEachOldestFirst([&](const PressEntry& entry) { entries << entry; }));
    return entries;
}

// ---- what is recorded ----

struct RecordedRow {
    const char* press;
    const char* page;
    const char* group;
    const char* groupKey;
    const char* inputs;
    const char* result;
    QString message;
};

// A press with a result, each kind of message, the retry message of a failed sign check
// (which resets the group), prompts answered and cancelled, twenty amounts, and a mark.
TEST(History, RecordsEveryPressAsTyped) {
    PressRow twenty = PressNamed("UnequalSeriesRateFromFuture");
    twenty.name = "twenty amounts";
    twenty.texts = {{unequal_series_rate::kFutureValue, "30000"}};
    twenty.listItem = 19;
    twenty.answers.clear();
    for (int amount = 100; amount <= 2000; amount += 100)
        twenty.answers.push_back(QString::number(amount));
    PressRow signCheck = PressNamed("EqualSeriesRateFromPresent");
    signCheck.name = "sign check";
    signCheck.texts = {{equal_series_rate::kAmount, "-100"},
                       {equal_series_rate::kPeriods, "10"},
                       {equal_series_rate::kPresentValue, "700"}};

    const RecordedRow rows[] = {
        {"EqualSeriesRateFromPresent", "求 利 率", "系列收付款项的折现率·等额",
         equal_series_rate::kFromPresentValue, "每期的金额=100;期数=2.5;现值=150", " 21.52774",
         QString()},
        {"EqualSeriesRateFromPresentUnmet", "求 利 率", "系列收付款项的折现率·等额",
         equal_series_rate::kFromPresentValue, "每期的金额=100;期数=1;现值=0.5", "",
         kNoResultInRangeMessage},
        {"sign check", "求 利 率", "系列收付款项的折现率·等额",
         equal_series_rate::kFromPresentValue, "每期的金额=-100;期数=10;现值=700", "",
         kRetryMessage},
        {"UnequalSeriesRateFromPresentZeroAnswers", "求 利 率", "系列收付款项的折现率·非等额",
         unequal_series_rate::kFromPresentValue,
         "期数=6;现值=500;第1期的金额=100;第2期的金额=;第3期的金额=200;第4期的金额=abc;"
         "第5期的金额=×;第6期的金额=300",
         " 4.576073", QString()},
        {"AnnuityDueFuture", "常用系数", "年金的终值和现值·预付年金",
         annuity_factors::kFutureFactor, "利率(%/期)=10;期数=10", " 17.53117", QString()},
    };
    QTemporaryDir folder;
    HistoryWindowDriver driver(folder.path());
    for (const RecordedRow& row : rows) {
        SCOPED_TRACE(row.press);
        const std::string name = row.press;
        const PressEntry entry = driver.press(name == "sign check" ? signCheck : PressNamed(name));
        EXPECT_EQ(entry.page, QString::fromUtf8(row.page));
        EXPECT_EQ(entry.group, QString::fromUtf8(row.group));
        EXPECT_EQ(entry.groupKey, QString::fromLatin1(row.groupKey));
        EXPECT_EQ(InputsOf(entry), QString::fromUtf8(row.inputs));
        EXPECT_EQ(entry.result, QString::fromUtf8(row.result));
        EXPECT_EQ(entry.message, row.message);
        EXPECT_GT(entry.id, 0);
    }
    const PressEntry longest = driver.press(twenty);
    EXPECT_EQ(longest.inputs.size(), 22);
    EXPECT_EQ(longest.inputs.last().typed, QStringLiteral("2000"));
    EXPECT_EQ(longest.result, QStringLiteral(" 4.619148"));
    // An extrapolated rate is marked at once (a mark that waits for the exact solution comes
    // after the press is recorded).
    PressRow extrapolated = PressNamed("EqualSeriesRateFromPresent");
    extrapolated.texts = {{equal_series_rate::kAmount, "100"},
                          {equal_series_rate::kPeriods, "10"},
                          {equal_series_rate::kPresentValue, "1200"}};
    const PressEntry marked = driver.press(extrapolated);
    ASSERT_EQ(marked.marks.size(), 1);
    EXPECT_EQ(marked.marks[0].key, QString::fromLatin1(equal_series_rate::kRate));
    EXPECT_TRUE(marked.marks[0].note.startsWith(QStringLiteral("存疑：")));

    // The file holds them, oldest first, as the window recorded them; the marks the exact
    // solutions add come after the press (see below).
    QList<PressEntry> read = ReadHistory(folder.path());
    QList<PressEntry> stored = driver.stored;
    for (QList<PressEntry>* entries : {&read, &stored})
        for (PressEntry& entry : *entries)
            entry.marks.clear();
    EXPECT_EQ(read, stored);
}

// The mortgage's interpolated rate lies far from its exact solution: the mark that says so
// follows the exact solution into the history, as the window showed it.
TEST(History, KeepsTheMarkTheExactSolutionBrings) {
    QTemporaryDir folder;
    HistoryWindowDriver driver(folder.path());
    PressRow mortgage = PressNamed("EqualSeriesRateFromPresent");
    mortgage.texts = {{equal_series_rate::kAmount, "600"},
                      {equal_series_rate::kPeriods, "360"},
                      {equal_series_rate::kPresentValue, "80000"}};
    const PressEntry pressed = driver.press(mortgage);
    EXPECT_EQ(pressed.result, QStringLiteral(" .8625664"));
    const auto markInFile = [&]() -> QString {
        for (const PressEntry& entry : ReadHistory(folder.path()))
            if (entry.id == pressed.id)
                for (const PressMark& mark : entry.marks)
                    if (mark.key == QString::fromLatin1(equal_series_rate::kRate))
                        return mark.note;
        return {};
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !markInFile().isEmpty(); }, kWaitMs));
    EXPECT_TRUE(markInFile().startsWith(
        QStringLiteral("存疑：与精确解 i = 0.685998148446 %/期 相差约")))
        << markInFile().toStdString();
    const QLineEdit* rate = driver.ui.field(QString::fromLatin1(equal_series_rate::kRate));
    EXPECT_TRUE(rate->toolTip().contains(markInFile())) << rate->toolTip().toStdString();
}

// ---- reaching the history ----

// Ctrl+H from the calculator, "历史记录…" last in a result field's menu, and the working
// window's two buttons.
TEST(History, IsReachedFromTheKeyboardTheResultFieldsAndTheWorking) {
    QTemporaryDir folder;
    HistoryWindowDriver driver(folder.path());
    const PressRow& press = PressNamed("OrdinaryAnnuityPresent");
    driver.press(press);

    QLineEdit* field = driver.ui.field(QString::fromLatin1(annuity_factors::kFactor));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
    auto* history = driver.ui.window().findChild<HistoryWindow*>(history_window::kWindow);
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(history->model()->rowCount(), 1);
    history->close();

    emit field->customContextMenuRequested(QPoint(4, 4));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("历史记录…"));
    menu->close();

    auto* show = field->parentWidget()->findChild<QAction*>(working_window::kShowAction,
                                                            Qt::FindDirectChildrenOnly);
    show->trigger();
    WorkingWindow* working = WorkingWindow::Existing(field);
    ASSERT_NE(working, nullptr);
    auto* historyButton = working->findChild<QPushButton*>(working_window::kShowHistory);
    auto* notebookButton = working->findChild<QPushButton*>(working_window::kAddToNotebook);
    ASSERT_TRUE(historyButton && notebookButton);
    EXPECT_EQ(historyButton->text(), QStringLiteral("历史记录…"));
    EXPECT_TRUE(historyButton->isVisible());
    notebookButton->click();
    auto* notebook = driver.ui.window().findChild<NotebookWindow*>(notebook_window::kWindow);
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->notebook().problems.size(), 1);
    EXPECT_EQ(notebook->notebook().problems[0].title, QStringLiteral("第 1 题"));
    EXPECT_EQ(notebook->notebook().problems[0].entry.result, QStringLiteral(" 6.144567"));
    historyButton->click();
    EXPECT_TRUE(history->isVisible());
}

// ---- a recorded press again ----

// 填回 puts the inputs back without pressing, and nothing else: the group's earlier result
// does not stand beside them as though they had given it. The next press answers its
// prompts from the record without asking and gives the recorded result.
TEST(History, FillsARecordedPressBackIntoItsGroup) {
    QTemporaryDir folder;
    HistoryWindowDriver driver(folder.path());
    const PressRow& row = PressNamed("UnequalSeriesRateFromPresentZeroAnswers");
    const PressEntry entry = driver.press(row);
    driver.ui.press(QString::fromLatin1(unequal_series_rate::kReset));
    driver.ui.click(QString::fromLatin1(series_rate::kEqual)); // another panel in view
    driver.ui.chooseTab(1);                                    // and another page

    const qsizetype pressed = driver.stored.size();
    ASSERT_EQ(driver.ui.text(QString::fromLatin1(unequal_series_rate::kRate)),
              QStringLiteral(" 4.576073")); // the reset keeps the panel's last result

    driver.history->fillBack(entry);
    EXPECT_TRUE(driver.ui.shown(QString::fromLatin1(unequal_series_rate::kPresentValue)));
    EXPECT_EQ(driver.ui.text(QString::fromLatin1(unequal_series_rate::kPresentValue)),
              QStringLiteral("500"));
    QTest::qWait(50);
    EXPECT_EQ(driver.stored.size(), pressed); // not pressed
    EXPECT_EQ(driver.ui.text(QString::fromLatin1(unequal_series_rate::kRate)), QString());

    const Boxes boxes =
        driver.ui.press(QString::fromLatin1(unequal_series_rate::kFromPresentValue));
    EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(' ').toStdString();
    EXPECT_EQ(driver.ui.text(QString::fromLatin1(unequal_series_rate::kRate)),
              QStringLiteral(" 4.576073"));
    EXPECT_EQ(InputsOf(driver.stored.last()), InputsOf(entry));
}

// 查看计算过程 presses it again from its inputs as typed, in a window of its own: the main
// window keeps what it holds, and the working says when a result differs from the record.
TEST(History, ShowsTheWorkingOfARecordedPressAgain) {
    QTemporaryDir folder;
    HistoryWindowDriver driver(folder.path());
    PressEntry entry = driver.press(PressNamed("EqualSeriesRateFromPresent"));
    driver.ui.type(QString::fromLatin1(equal_series_rate::kAmount), QStringLiteral("7"));
    entry.result = QStringLiteral(" 21.5"); // as an older version might have shown it

    driver.history->showWorking(entry);
    WorkingWindow* working =
        WorkingWindow::Existing(driver.ui.field(QString::fromLatin1(equal_series_rate::kRate)));
    ASSERT_NE(working, nullptr);
    EXPECT_TRUE(working->isVisible());
    const QString text = working->text();
    EXPECT_TRUE(text.contains(QStringLiteral("已知：每期的金额 A = 100"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("记录中的结果是“ 21.5”，这次计算得“ 21.52774”。")))
        << text.toStdString();
    EXPECT_EQ(driver.ui.text(QString::fromLatin1(equal_series_rate::kAmount)), QStringLiteral("7"));
}

// ---- a homework of five ----

const char* const kHomework[] = {"EqualSeriesRateFromPresentLongSeries", "SingleSumCompoundFuture",
                                 "AnnuityDueFuture", "UnequalSeriesRateFromFuture",
                                 "SeriesPeriodsFromFuture"};
const QString kFolderVariable = QStringLiteral("ORVANTA_HOMEWORK_FOLDER");

// The child of the test below: presses the five problems, waits until the history holds
// them, and is killed. Run alone it has nothing to do.
TEST(HomeworkChild, PressesFiveProblemsAndIsKilled) {
    const QString folder = qEnvironmentVariable("ORVANTA_HOMEWORK_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "the child of HomeworkOfFive";
    HistoryWindowDriver driver(folder);
    for (const char* press : kHomework)
        driver.press(PressNamed(press));
    std::raise(SIGKILL);
}

// Five presses made in a program killed with SIGKILL are all in the history; from it they
// make a notebook, saved, opened again and printed as one PDF with each problem's title,
// working, diagram and chart.
TEST(HomeworkOfFive, SurvivesAKillAndPrintsAsOneNotebook) {
    QTemporaryDir folder;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kFolderVariable, folder.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=HomeworkChild.*")});
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();

    const QList<PressEntry> recorded = ReadHistory(folder.path());
    ASSERT_EQ(recorded.size(), 5);
    HistoryWindowDriver driver(folder.path());
    for (const PressEntry& entry : recorded)
        driver.history->addToNotebook(entry);
    NotebookWindow* notebook = driver.history->notebookWindow();
    ASSERT_EQ(notebook->notebook().problems.size(), 5);
    const QString saved = folder.filePath(QStringLiteral("作业.orvanta-notebook"));
    ASSERT_TRUE(notebook->saveTo(saved));

    NotebookWindow reopened([&](const PressEntry& entry) { return driver.history->render(entry); });
    ASSERT_TRUE(reopened.openFile(saved));
    EXPECT_EQ(reopened.notebook(), notebook->notebook());
    const QString pdf = folder.filePath(QStringLiteral("作业.pdf"));
    ASSERT_TRUE(reopened.exportPdf(pdf));

    const QString text = PdfText(pdf);
    const int pages = PdfPages(FileBytes(pdf));
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(text.contains(QStringLiteral("第 %1 题").arg(k))) << k;
    for (const char* title : {"等额系列求利率（根据现值）", "复利终值系数", "预付年金终值系数",
                              "非等额系列求利率", "等额系列求期数"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
    EXPECT_TRUE(text.contains(QStringLiteral("第 %1 页，共 %1 页").arg(pages)));
    // Each problem's cash-flow diagram, and a chart for each with a result.
    EXPECT_GE(PdfImages(pdf).size(), 10);
    if (const QString keep = qEnvironmentVariable("ORVANTA_KEEP_HOMEWORK"); !keep.isEmpty()) {
        QFile::copy(pdf, keep + QStringLiteral("/作业.pdf"));
        // The presses may still sit in the write-ahead log: it goes along.
        for (const char* suffix : {"", "-wal"})
            QFile::copy(folder.filePath(QStringLiteral("history.sqlite") + QLatin1String(suffix)),
                        keep + QStringLiteral("/history.sqlite") + QLatin1String(suffix));
    }
}

} // namespace
