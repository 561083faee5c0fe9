// The notebook window stays responsive: the selected problem's working rendered beside the
// list when the selection rests there, one problem at a time; a long reading off the
// user-interface thread and an export rendering problem after problem, each with a progress
// dialog whose "取消" calls it off, a called-off export leaving no file and the earlier one
// whole; a large notebook opened whole.
#include "names/NotebookNames.h"
#include "notebook/NotebookFile.h"
#include "notebook/widgets/NotebookProgress.h"
#include "notebook/widgets/NotebookWindow.h"
#include "tests/notebook_window_fixture.h"
#include "tests/support/PrintQString.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <atomic>
#include <thread>

namespace {

using namespace notebook_window;

// Renders a press as a line naming it, and counts the renders.
struct CountingRender {
    std::shared_ptr<QStringList> rendered = std::make_shared<QStringList>();

    RenderProblem render() const {
        return [rendered = rendered](const PressEntry& entry) {
            *rendered << entry.inputs.constFirst().typed;
            return ProblemRendering{
                QStringLiteral("<p>计算过程：输入 %1</p>").arg(entry.inputs.constFirst().typed)};
        };
    }
};

// Five problems, the n-th with n typed as its first input.
Notebook fiveProblems() {
    Notebook notebook;
    for (int n = 1; n <= 5; ++n)
        notebook.add(EqualSeriesPress(QByteArray::number(n).constData(), "10", "1000", " 1"));
    return notebook;
}

QString workingShown(const NotebookWindow& window) {
    return Find<QTextBrowser>(&window, kWorking)->toPlainText();
}

TEST(NotebookWorkingView, RendersTheSelectedProblemOnlyWhenItIsShown) {
    CountingRender counting;
    NotebookWindow window(counting.render());
    for (const NotebookProblem& problem : fiveProblems().problems)
        window.addEntry(problem.entry);
    QTest::qWait(100);
    EXPECT_EQ(*counting.rendered, QStringList()); // nothing while the window is not shown

    window.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return workingShown(window) == "计算过程：输入 5"; }, kWaitMs))
        << workingShown(window).toStdString();
    EXPECT_EQ(*counting.rendered, QStringList{"5"});

    // Arrowing up through the list renders where it rests, not every problem passed.
    auto* list = Find<QListView>(&window, kProblems);
    list->setFocus();
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(list, Qt::Key_Up);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return workingShown(window) == "计算过程：输入 2"; }, kWaitMs))
        << workingShown(window).toStdString();
    EXPECT_EQ(counting.rendered->constLast(), "2");
    EXPECT_LE(counting.rendered->size(), 4);
    // Back to one already rendered: shown at once, from what was kept.
    const qsizetype renders = counting.rendered->size();
    list->setCurrentIndex(list->model()->index(4, 0));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return workingShown(window) == "计算过程：输入 5"; }, kWaitMs));
    EXPECT_EQ(counting.rendered->size(), renders);
    window.setWindowModified(false);
}

// ---- an export called off ----

TEST(NotebookExportProgress, CancelledBetweenTwoProblemsWritesNothing) {
    const struct {
        const char* name;
        FileWritten (NotebookWindow::*write)(const QString&) const;
        const char* file;
    } exports[] = {{"Pdf", &NotebookWindow::exportPdf, "作业.pdf"},
                   {"Html", &NotebookWindow::exportHtml, "作业.html"}};
    for (const auto& each : exports) {
        SCOPED_TRACE(each.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QString::fromUtf8(each.file));
        ASSERT_TRUE(WriteFileBytes(path, "the earlier file"));
        QStringList labels;
        QStringList buttons;
        bool student = true; // clicks "取消" once
        std::unique_ptr<NotebookWindow> window;
        CountingRender counting;
        const RenderProblem countingRender = counting.render();
        // The student clicks "取消" while the second problem renders.
        window = std::make_unique<NotebookWindow>([&](const PressEntry& entry) {
            const ProblemRendering rendering = countingRender(entry);
            auto* dialog = window->findChild<QProgressDialog*>(kProgress);
            EXPECT_NE(dialog, nullptr);
            if (dialog) {
                labels << dialog->labelText();
                if (student && counting.rendered->size() == 2) {
                    student = false;
                    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                        buttons << button->text();
                        button->click();
                    }
                }
            }
            return rendering;
        });
        for (const NotebookProblem& problem : fiveProblems().problems)
            window->addEntry(problem.entry);

        const FileWritten written = ((*window).*each.write)(path);
        EXPECT_FALSE(written.ok());
        EXPECT_TRUE(window->exportCancelled());
        EXPECT_EQ(*counting.rendered, (QStringList{"1", "2"}));
        EXPECT_EQ(labels, (QStringList{"正在生成第 1 题的计算过程（共 5 题）…",
                                       "正在生成第 2 题的计算过程（共 5 题）…"}));
        EXPECT_EQ(buttons, QStringList{"取消"});
        EXPECT_EQ(FileBytes(path), "the earlier file");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QString::fromUtf8(each.file)});

        // Not called off, it writes the whole notebook, each problem rendered once.
        counting.rendered->clear();
        ASSERT_TRUE(((*window).*each.write)(path).ok());
        EXPECT_FALSE(window->exportCancelled());
        EXPECT_EQ(*counting.rendered, (QStringList{"1", "2", "3", "4", "5"}));
        EXPECT_NE(FileBytes(path), "the earlier file");
        window->setWindowModified(false);
    }
}

// ---- work off the user-interface thread ----

TEST(NotebookProgress, WorkOffTheThreadIsCalledOffByItsCancelButton) {
    QWidget window;
    window.show();
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    auto started = std::make_shared<std::atomic<bool>>(false);
    QString label;
    QString cancelText;
    int ticks = 0;
    // The event loop runs while the work does: this timer ticks, and clicks "取消" once the
    // dialog has shown.
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        ++ticks;
        auto* dialog = window.findChild<QProgressDialog*>(kProgress);
        if (!dialog || !dialog->isVisible())
            return;
        label = dialog->labelText();
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            cancelText = button->text();
            button->click();
        }
    });
    clicker.start(20);
    const bool done =
        RunWithProgress(&window, QStringLiteral("正在打开作业本“作业.orvanta-notebook”…"),
                        [stopped, started](const std::atomic<bool>& cancel) {
                            started->store(true);
                            // Until called off, or a minute at the most.
                            for (int k = 0; k < 60000 && !cancel; ++k)
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                            stopped->store(cancel);
                        });
    clicker.stop();
    EXPECT_FALSE(done);
    EXPECT_TRUE(started->load());
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(label, "正在打开作业本“作业.orvanta-notebook”…");
    EXPECT_EQ(cancelText, "取消");
    // The work sees the flag and stops.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped->load(); }, kWaitMs));
    EXPECT_EQ(window.findChild<QProgressDialog*>(kProgress), nullptr);

    // Left alone, it finishes and says so.
    EXPECT_TRUE(RunWithProgress(&window, QStringLiteral("…"), [](const std::atomic<bool>&) {}));
}

// A notebook of the most problems a file may hold, each with a long 题目, opens whole.
TEST(NotebookProgress, ALargeNotebookOpensWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("大作业.orvanta-notebook"));
    Notebook large;
    for (int k = 0; k < notebook_limit::kProblems; ++k)
        large.add(EqualSeriesPress("600", "360", "80000", " .8625664"),
                  QString(2000, QChar(0x9898)));
    ASSERT_EQ(SaveNotebook(large, path), QString());
    NotebookWindow window;
    ASSERT_TRUE(window.openFile(path));
    EXPECT_EQ(window.notebook(), large);
    EXPECT_EQ(window.filePath(), path);
}

} // namespace
