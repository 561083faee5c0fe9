// The teacher's side of the notebook, through the real window and its history on SQLite files
// in temporary folders: notebook files named on the command line, each opened in a window of
// its own by the program's entry point (a child process, as a file manager starts it);
// "作业本…" and "打开作业本…" in the calculator's context menu and on Ctrl+N and Ctrl+O; the
// file dialogs starting in the notebook's folder; the selected problem's working beside the
// list; and a press that names no group key never taken for another group's.
#include "app/PressHistory.h"
#include "names/MainWindowNames.h"
#include "names/NotebookNames.h"
#include "notebook/HistoryRecorder.h"
#include "notebook/NotebookFile.h"
#include "notebook/widgets/HistoryModel.h"
#include "notebook/widgets/HistoryWindow.h"
#include "notebook/widgets/NotebookWindow.h"
#include "tests/notebook_presses.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/Presses.h"
#include "tests/support/PrintQString.h"
#include "tests/support/WindowDriver.h"
#include "working/WorkingWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 30000;

// The calculator with its history in a temporary folder, opened, and the presses it stored.
struct Teacher {
    Teacher() : history(new PressHistory(&ui.window(), folder.path())) {
        QObject::connect(history->recorder(), &HistoryRecorder::opened, &ui.window(),
                         [this] { opened = true; });
        QObject::connect(history->recorder(), &HistoryRecorder::recorded, &ui.window(),
                         [this](const PressEntry& entry) { stored << entry; });
        EXPECT_TRUE(QTest::qWaitFor([this] { return opened; }, kWaitMs));
    }

    // Makes the press and waits until the history has stored it.
    PressEntry press(const char* name) {
        const qsizetype before = stored.size();
        MakePress(ui, PressNamed(name));
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored.size() > before; }, kWaitMs)) << name;
        return stored.isEmpty() ? PressEntry() : stored.constLast();
    }

    QTemporaryDir folder;
    WindowDriver ui;
    PressHistory* history; // the window owns it
    bool opened = false;
    QList<PressEntry> stored;
};

// A notebook saved at path: the mortgage, then the doubling, with the titles given.
void SaveHomework(const QString& path, const QString& firstTitle = QStringLiteral("第 1 题")) {
    Notebook notebook;
    notebook.add(EqualSeriesPress("600", "360", "80000", " .8625664"),
                 QStringLiteral("贷款 80000 元，30 年，每月还 600 元，求月利率。"));
    notebook.add(SingleSumPeriodsPress("10", " 7.272541"));
    notebook.problems[0].title = firstTitle;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_EQ(SaveNotebook(notebook, path), QString());
}

// ---- the command line, through the program's own entry point ----

struct EntryRun {
    int exitCode = -1;
    QStringList lines; // what it reported, sorted
    QString errors;
};

// Starts the entry point with the arguments, offscreen, its history in data, and waits for
// its report (tests/entry_probe.cpp).
EntryRun RunEntry(const QStringList& arguments, const QString& data) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(ORVANTA_ENTRY_PROBE), arguments);
    EntryRun run;
    if (!probe.waitForFinished(120000)) {
        probe.kill();
        probe.waitForFinished();
        ADD_FAILURE() << "the program did not finish";
        return run;
    }
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    run.lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.lines.sort();
    run.errors = QString::fromUtf8(probe.readAllStandardError());
    return run;
}

TEST(NotebookCommandLine, EachFileOpensInAWindowOfItsOwn) {
    QTemporaryDir folder;
    const QDir here(folder.path());
    const QString first = here.filePath(QStringLiteral("第一章/作业.orvanta-notebook"));
    const QString second = here.filePath(QStringLiteral("第二章 作业.orvanta-notebook"));
    const QString renamed = here.filePath(QStringLiteral("作业（副本）"));
    const QString missing = here.filePath(QStringLiteral("没有这个.orvanta-notebook"));
    const QString newer = here.filePath(QStringLiteral("新版本的.orvanta-notebook"));
    const QString notes = here.filePath(QStringLiteral("notes.txt"));
    SaveHomework(first);
    SaveHomework(second, QStringLiteral("思考题"));
    ASSERT_TRUE(QFile::copy(first, renamed));
    QByteArray newerBytes = FileBytes(first);
    newerBytes[63] = 2; // PRAGMA user_version, big-endian at offset 60: a newer layout
    ASSERT_TRUE(WriteFileBytes(newer, newerBytes));
    ASSERT_TRUE(WriteFileBytes(notes, "第 1 题\n"));
    const QByteArray firstBytes = FileBytes(first);
    const QString homework = QStringLiteral("\t第 1 题|第 2 题");

    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        QStringList lines;
        const char* error; // in standard error
    } cases[] = {
        {"OneFile", {first}, 0, {"calculator", "notebook " + first + homework}, ""},
        {"TwoFilesAndTwoRefused",
         {first, missing, newer, second},
         0,
         {"calculator", "message 找不到作业本文件 " + missing,
          "message " + newer + " | 这个作业本由较新版本的 Orvanta 保存，请升级 Orvanta 后再打开",
          "notebook " + first + homework, "notebook " + second + "\t思考题|第 2 题"},
         ""},
        {"ARenamedNotebookByItsContent",
         {renamed},
         0,
         {"calculator", "notebook " + renamed + homework},
         ""},
        {"TheSameFileTwiceOneWindow",
         {first, first},
         0,
         {"calculator", "notebook " + first + homework},
         ""},
        {"NotANotebook", {first, notes}, 1, {}, "notes.txt 不是作业本文件"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        QTemporaryDir data;
        QStringList expected = each.lines;
        expected.sort();
        const EntryRun run = RunEntry(each.arguments, data.path());
        EXPECT_EQ(run.exitCode, each.exitCode) << run.errors.toStdString();
        EXPECT_EQ(run.lines, expected);
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(each.error))) << run.errors.toStdString();
    }
    EXPECT_EQ(FileBytes(first), firstBytes); // opened, not changed
}

// ---- the calculator's actions ----

// The captions of the menu a right click on the widget at pos opens.
QStringList ContextMenuAt(QWidget* widget, QPoint pos) {
    QStringList captions;
    QTimer::singleShot(0, [&captions] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                captions << (action->isSeparator() ? QStringLiteral("—") : action->text());
            menu->close();
        }
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &click);
    return captions;
}

TEST(NotebookActions, InTheCalculatorsContextMenuAndOnTheirKeys) {
    Teacher teacher;
    MainWindow& window = teacher.ui.window();
    const struct {
        const char* name;
        const char* caption;
        QKeySequence key;
    } actions[] = {{"NewNotebook", "作业本…", QKeySequence(Qt::CTRL | Qt::Key_N)},
                   {"OpenNotebookFile", "打开作业本…", QKeySequence(Qt::CTRL | Qt::Key_O)},
                   {"ShowHistory", "历史记录…", QKeySequence(Qt::CTRL | Qt::Key_H)}};
    for (const auto& each : actions) {
        SCOPED_TRACE(each.name);
        auto* action = window.findChild<QAction*>(QString::fromLatin1(each.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(each.caption));
        EXPECT_EQ(action->shortcut(), each.key);
        EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut);
        EXPECT_TRUE(window.actions().contains(action));
    }

    // A right click where no control has a menu of its own: the tab strip, the title page.
    const QStringList menu{"历史记录…", "—", "作业本…", "打开作业本…"};
    EXPECT_EQ(ContextMenuAt(teacher.ui.tabBar(), QPoint(10, 5)), menu);
    auto* title = teacher.ui.find<QLabel>(QStringLiteral("Pic0Lab"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(ContextMenuAt(title, QPoint(5, 5)), menu);

    // Ctrl+N twice: two new notebooks, each in its window; presses go to the one in front.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    const QList<NotebookWindow*> notebooks = teacher.history->notebookWindows();
    ASSERT_EQ(notebooks.size(), 2);
    for (NotebookWindow* notebook : notebooks) {
        EXPECT_TRUE(notebook->isVisible());
        EXPECT_TRUE(notebook->notebook().problems.isEmpty());
        EXPECT_EQ(notebook->windowTitle(), "作业本 — 未保存[*]");
    }
    // The first brought to the front, as a click on it does (the offscreen screen keeps the
    // calculator active: the window system's word is sent here).
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(notebooks[0], &activated);
    teacher.history->addToNotebook(SingleSumPeriodsPress("10", " 7.272541"));
    EXPECT_EQ(notebooks[0]->notebook().problems.size(), 1);
    EXPECT_EQ(notebooks[1]->notebook().problems.size(), 0);

    // Ctrl+O, from any window of the program: a file dialog, then the notebook chosen.
    const QString path = teacher.folder.filePath(QStringLiteral("作业.orvanta-notebook"));
    SaveHomework(path);
    QStringList dialogs;
    {
        ModalAnswerer answerer({}, [&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialogs << dialog->windowTitle();
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        QTest::keyClick(notebooks[0], Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return teacher.history->notebookWindows().size() == 3; },
                                    kWaitMs));
    }
    EXPECT_EQ(dialogs, QStringList{"打开作业本"});
    NotebookWindow* opened = teacher.history->notebookWindows().constLast();
    EXPECT_EQ(opened->filePath(), path);
    EXPECT_EQ(opened->notebook().problems.size(), 2);
    EXPECT_TRUE(opened->isVisible());
}

// ---- the dialogs start in the notebook's folder ----

struct SeenDialog {
    QString folder;
    QStringList selected;
};

// Clicks the button of the window and reports the file dialog it opened, cancelled.
SeenDialog DialogOf(QWidget* window, const char* button) {
    SeenDialog seen;
    ModalAnswerer answerer({}, [&seen](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            seen.folder = dialog->directory().absolutePath();
            seen.selected = dialog->selectedFiles();
            dialog->reject();
        }
    });
    window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    return seen;
}

TEST(NotebookDialogs, StartInTheNotebooksFolderAndSavingKeepsItsFile) {
    Teacher teacher;
    const QDir chapter(teacher.folder.filePath(QStringLiteral("第三章")));
    const QString path = chapter.filePath(QStringLiteral("作业.orvanta-notebook"));
    SaveHomework(path);
    NotebookWindow* notebook = teacher.history->openNotebook(path);
    ASSERT_NE(notebook, nullptr);

    const struct {
        const char* button;
        QString selected;
    } cases[] = {
        {notebook_window::kOpen, path},
        {notebook_window::kSaveAs, path},
        {notebook_window::kExportPdf, chapter.filePath(QStringLiteral("作业.pdf"))},
        {notebook_window::kExportHtml, chapter.filePath(QStringLiteral("作业.html"))},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        const SeenDialog seen = DialogOf(notebook, each.button);
        EXPECT_EQ(seen.folder, chapter.absolutePath());
        EXPECT_EQ(seen.selected, QStringList{each.selected});
    }

    // A new notebook starts where the last one was; its name is the notebook's.
    NotebookWindow* fresh = teacher.history->newNotebook();
    const SeenDialog freshPdf = DialogOf(fresh, notebook_window::kExportPdf);
    EXPECT_EQ(freshPdf.folder, chapter.absolutePath());
    EXPECT_EQ(freshPdf.selected, QStringList{chapter.filePath(QStringLiteral("作业本.pdf"))});
    fresh->close();

    // Saved again: its own name in its own folder, without a question.
    notebook->addEntry(EqualSeriesPress("100", "10", "614.4567", " 10"));
    {
        ModalAnswerer answerer;
        notebook->findChild<QPushButton*>(notebook_window::kSave)->click();
        EXPECT_EQ(answerer.texts(), QStringList());
    }
    EXPECT_EQ(notebook->filePath(), path);
    EXPECT_FALSE(notebook->isWindowModified());
    EXPECT_EQ(QDir(chapter).entryList(QDir::Files), QStringList{"作业.orvanta-notebook"});
    EXPECT_EQ(OpenNotebook(path).notebook->problems.size(), 3);
}

// ---- the working beside the list ----

QString WorkingShown(NotebookWindow* notebook) {
    return notebook->findChild<QTextBrowser*>(notebook_window::kWorking)->toPlainText();
}

TEST(NotebookWorking, TheSelectedProblemsWorkingWithItsDiagramAndChart) {
    Teacher teacher;
    const PressEntry rate = teacher.press("EqualSeriesRateFromPresent");
    const PressEntry compound = teacher.press("SingleSumCompoundFuture");
    NotebookWindow* notebook = teacher.history->newNotebook();
    notebook->addEntry(rate);
    notebook->addEntry(compound);
    auto* working = notebook->findChild<QTextBrowser*>(notebook_window::kWorking);
    ASSERT_NE(working, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return WorkingShown(notebook).contains(QStringLiteral("复利终值系数")); }, kWaitMs))
        << WorkingShown(notebook).toStdString();
    // The diagram and the chart, as the exports show them.
    EXPECT_GE(working->toHtml().count(QStringLiteral("<img")), 2);

    auto* list = notebook->findChild<QListView*>(notebook_window::kProblems);
    list->setCurrentIndex(list->model()->index(0, 0));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return WorkingShown(notebook).contains(QStringLiteral("等额系列求利率（根据现值）"));
        },
        kWaitMs))
        << WorkingShown(notebook).toStdString();
    EXPECT_FALSE(WorkingShown(notebook).contains(QStringLiteral("复利终值系数")));
}

// ---- a press without its group key ----

TEST(UnrecognisedPress, IsNeverTakenForAnotherGroup) {
    Teacher teacher;
    PressEntry entry = EqualSeriesPress("600", "360", "80000", " .8625664");
    entry.groupKey.clear();
    const QString unrecognised = QStringLiteral("无法识别的计算");

    // Not rendered, filled back or shown as any group's working.
    const QString html = teacher.history->render(entry).html;
    EXPECT_TRUE(html.contains(QStringLiteral("无法识别的计算，无法给出计算过程。")))
        << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    QStringList before;
    for (QLineEdit* field : teacher.ui.window().findChildren<QLineEdit*>())
        before << field->text();
    {
        ModalAnswerer answerer;
        teacher.history->fillBack(entry);
        teacher.history->showWorking(entry);
        EXPECT_EQ(answerer.texts(), (QStringList{"无法识别的计算，无法填回。",
                                                 "无法识别的计算，无法显示计算过程。"}));
    }
    QStringList after;
    for (QLineEdit* field : teacher.ui.window().findChildren<QLineEdit*>())
        after << field->text();
    EXPECT_EQ(after, before);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<WorkingWindow*>(window) && window->isVisible());

    // Listed as unrecognised in the history.
    bool recorded = false;
    QObject::connect(teacher.history->recorder(), &HistoryRecorder::recorded, &teacher.ui.window(),
                     [&recorded] { recorded = true; });
    teacher.history->recorder()->record(entry);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded; }, kWaitMs));
    teacher.history->showHistory();
    HistoryModel* model = teacher.history->historyWindow()->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() == 1; }, kWaitMs));
    EXPECT_EQ(model->index(0, HistoryModel::Group).data().toString(), unrecognised);
    EXPECT_EQ(model->index(0, HistoryModel::Group).data(Qt::ToolTipRole).toString(),
              QStringLiteral("求 利 率 · 无法识别的计算"));
    // Selected, it can be added to a notebook or deleted, not shown again or filled back.
    HistoryWindow* history = teacher.history->historyWindow();
    history->findChild<QTableView*>(history_window::kList)->selectRow(0);
    for (const auto& [button, enabled] : {std::pair{history_window::kShowWorking, false},
                                          {history_window::kFillBack, false},
                                          {history_window::kAddToNotebook, true},
                                          {history_window::kDelete, true}})
        EXPECT_EQ(history->findChild<QPushButton*>(button)->isEnabled(), enabled) << button;

    // And in the notebook: its source and its working.
    teacher.history->addToNotebook(entry);
    NotebookWindow* notebook = teacher.history->notebookWindow();
    EXPECT_TRUE(notebook->findChild<QLabel*>(notebook_window::kSource)
                    ->text()
                    .startsWith(QStringLiteral("求 利 率 · 无法识别的计算　")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return WorkingShown(notebook).contains(
                QStringLiteral("无法识别的计算，无法给出计算过程。"));
        },
        kWaitMs));
}

} // namespace
