// The notebook window: a notebook built from presses, its problems titled, written and
// reordered, saved and opened again as it was; a file it cannot open refused and left as it
// was; unsaved changes asked about before they could be lost.
#include "names/NotebookNames.h"
#include "notebook/NotebookFile.h"
#include "notebook/widgets/NotebookWindow.h"
#include "tests/notebook_window_fixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PrintQString.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using namespace notebook_window;

// Takes the entry by value, so the shared preset press is left as it was and only the returned
// copy carries the id.
PressEntry withId(PressEntry entry, qint64 id) {
    entry.id = id;
    return entry;
}

const PressEntry kMortgage = withId(EqualSeriesPress("600", "360", "80000", " .8625664"), 41);
// A cancelled press: its middle input is null, its result is empty, and it carries a message where
// a result would be.
const PressEntry kCancelled =
    withId(UnequalSeriesPress({"500", nullptr, "600"}, "", "请重新输入数据"), 42);
const PressEntry kDoubling = withId(SingleSumPeriodsPress("10", " 7.272541"), 43);

// Setting the list's current index is what the title and text editors follow, as the tests below
// read them right after choosing.
void choose(NotebookWindow& window, int row) {
    auto* list = Find<QListView>(&window, kProblems);
    list->setCurrentIndex(list->model()->index(row, 0));
}

// Reads the display text of column 0 for every row, in list order, so a check on it also checks
// the order of the problems.
QStringList titles(const NotebookWindow& window) {
    QStringList shown;
    const QAbstractItemModel* model = Find<QListView>(&window, kProblems)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 0).data().toString();
    return shown;
}

// The stem "第一章 作业" is what the window title and the closing question show for a saved notebook.
QString notebookPath(const QTemporaryDir& folder) {
    return QDir(folder.path()).filePath(QStringLiteral("第一章 作业.orvanta-notebook"));
}

// kMortgage is added twice, so it is both the first and the fourth problem. The source label shows
// the fourth, the last one added, which is selected when the checks at the top run.
TEST(NotebookWindow, BuiltReorderedTitledSavedAndOpenedAgain) {
    QTemporaryDir folder;
    NotebookWindow window;
    window.show();
    EXPECT_EQ(window.objectName(), "Notebook");
    EXPECT_EQ(window.windowTitle(), "作业本 — 未保存[*]");
    EXPECT_FALSE(window.isWindowModified());
    for (const PressEntry& entry : {kMortgage, kCancelled, kDoubling, kMortgage})
        window.addEntry(entry);
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_EQ(titles(window), (QStringList{"第 1 题", "第 2 题", "第 3 题", "第 4 题"}));
    EXPECT_EQ(Find<QLabel>(&window, kSource)->text(),
              "求 利 率 · 系列收付款项的折现率·等额 · 根据现值求利率　2026-12-13 14:05:00\n"
              "输入：每期的金额 = 600；期数 = 360；现值 = 80000\n"
              "结果：.8625664");

    // The last goes; the second gets a title and a text of two lines, typed.
    Find<QPushButton>(&window, kRemove)->click();
    // Removing the fourth leaves three problems, and row 1 is then the cancelled press.
    choose(window, 1);
    auto* title = Find<QLineEdit>(&window, kTitle);
    // Selecting the default title first means the typed text replaces "第 2 题" rather than being
    // added to it.
    title->selectAll();
    Type(title, QStringLiteral("思考题：取消了一期"));
    auto* text = Find<QPlainTextEdit>(&window, kProblemText);
    Type(text, QStringLiteral("三期的金额，第二期取消。"));
    // The Return key between the two typings is what puts the "\n" into the expected text.
    QTest::keyClick(text, Qt::Key_Return);
    Type(text, QStringLiteral("求利率。"));
    // The third moves up past it, and takes the default title of its new place.
    choose(window, 2);
    // The doubling press moves from row 2 to row 1 and shows "第 2 题". The renamed problem keeps
    // its own title at row 2, and the selection moves with the problem, so it stays on row 1.
    Find<QPushButton>(&window, kMoveUp)->click();
    EXPECT_EQ(titles(window), (QStringList{"第 1 题", "第 2 题", "思考题：取消了一期"}));
    EXPECT_EQ(Find<QListView>(&window, kProblems)->currentIndex().row(), 1);
    choose(window, 0);
    text = Find<QPlainTextEdit>(&window, kProblemText);
    Type(text, QStringLiteral("贷款 80000 元，30 年，每月还 600 元。求月利率。"));

    // The order is the order after the move. The doubling press has an empty text because nothing
    // was typed while it was selected.
    const Notebook expected{{
        {"第 1 题", "贷款 80000 元，30 年，每月还 600 元。求月利率。", kMortgage},
        {"第 2 题", "", kDoubling},
        {"思考题：取消了一期", "三期的金额，第二期取消。\n求利率。", kCancelled},
    }};
    EXPECT_EQ(window.notebook(), expected);
    const QString path = notebookPath(folder);
    // After a save, the modified flag is cleared and the title names the file instead of "未保存".
    ASSERT_TRUE(window.saveTo(path));
    EXPECT_EQ(window.windowTitle(), "作业本 — 第一章 作业.orvanta-notebook[*]");
    EXPECT_FALSE(window.isWindowModified());

    // A fresh window opened on the file shows its first problem in the editors, with the notebook
    // exactly as saved.
    NotebookWindow other;
    ASSERT_TRUE(other.openFile(path));
    EXPECT_EQ(other.notebook(), expected);
    EXPECT_EQ(other.filePath(), path);
    EXPECT_FALSE(other.isWindowModified());
    EXPECT_EQ(Find<QLineEdit>(&other, kTitle)->text(), "第 1 题");
    EXPECT_EQ(Find<QPlainTextEdit>(&other, kProblemText)->toPlainText(),
              "贷款 80000 元，30 年，每月还 600 元。求月利率。");
}

// When whole is set, the message must equal refusal exactly; otherwise it need only begin with it,
// as the truncated case's message goes on after that beginning.
struct RefusalCase {
    const char* name;
    std::function<void(const QString& path)> spoil; // spoils a saved notebook of 3 problems
    const char* refusal; // the message, PATH standing for the file, or its beginning
    bool whole;
};

const RefusalCase kRefusals[] = {
    {"Truncated",
     [](const QString& path) {
         const QByteArray bytes = FileBytes(path);
         // Keeping only the first half of the bytes leaves a file that still has the right header
         // but whose content is cut short.
         ASSERT_TRUE(WriteFileBytes(path, bytes.left(bytes.size() / 2)));
     },
     "作业本文件已损坏，无法打开", false},
    {"TextFile",
     [](const QString& path) {
         ASSERT_TRUE(WriteFileBytes(path, QStringLiteral("第 1 题：求利率\n").toUtf8()));
     },
     "PATH 不是 Orvanta 的作业本文件", true},
    {"NewerVersion",
     [](const QString& path) {
         QByteArray bytes = FileBytes(path);
         // PRAGMA user_version: four bytes, big-endian, at offset 60 of the header.
         bytes[63] = 2;
         ASSERT_TRUE(WriteFileBytes(path, bytes));
     },
     "这个作业本由较新版本的 Orvanta 保存，请升级 Orvanta 后再打开", true},
};

// For every case, a window holding one unsaved problem tries the spoiled file. It must show one
// message, leave the file byte for byte as spoiled, and keep its own problem, title and modified
// flag.
TEST(NotebookWindow, RefusesAFileItCannotOpenAndLeavesIt) {
    for (const RefusalCase& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        QTemporaryDir folder;
        const QString path = notebookPath(folder);
        Notebook saved;
        for (const PressEntry& entry : {kMortgage, kCancelled, kDoubling})
            saved.add(entry);
        // SaveNotebook gives an empty string on success, and otherwise the reason it failed.
        ASSERT_EQ(SaveNotebook(saved, path), QString());
        refusal.spoil(path);
        const QByteArray spoiled = FileBytes(path);

        NotebookWindow window;
        window.addEntry(kDoubling);
        ModalAnswerer answerer;
        EXPECT_FALSE(window.openFile(path));
        ASSERT_EQ(answerer.texts().size(), 1);
        // PATH in the expected text becomes the full path of the file that was tried.
        const QString expected = QString::fromUtf8(refusal.refusal).replace("PATH", path);
        if (refusal.whole)
            EXPECT_EQ(answerer.texts()[0], expected);
        else
            EXPECT_TRUE(answerer.texts()[0].startsWith(expected))
                << answerer.texts()[0].toStdString();
        EXPECT_EQ(FileBytes(path), spoiled);
        EXPECT_EQ(window.notebook().problems.size(), 1);
        EXPECT_EQ(window.windowTitle(), "作业本 — 未保存[*]");
        EXPECT_TRUE(window.isWindowModified());
    }
}

// Closing with unsaved changes: each answer to 保存/不保存/取消, clicked by a look at the box.
TEST(NotebookWindow, AsksBeforeUnsavedChangesAreLost) {
    // Only "保存" writes the second problem to the file, and only "取消" keeps the window open.
    const struct {
        const char* answer;
        bool closed;
        int problemsInFile;
    } cases[] = {{"取消", false, 1}, {"不保存", true, 1}, {"保存", true, 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer);
        QTemporaryDir folder;
        const QString path = notebookPath(folder);
        NotebookWindow window;
        window.addEntry(kMortgage);
        ASSERT_TRUE(window.saveTo(path));
        window.show();
        // The notebook was just saved, so closing asks nothing, and no answerer is set up for it.
        window.close(); // nothing unsaved: no question
        EXPECT_FALSE(window.isVisible());
        window.show();
        window.addEntry(kDoubling);
        QStringList buttons;
        {
            // The callback records every caption and clicks the one that matches. An ASSERT inside
            // the lambda returns only from the lambda, not from the test.
            ModalAnswerer answerer({}, [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                QAbstractButton* answer = nullptr;
                for (QAbstractButton* button : box->buttons()) {
                    buttons << button->text();
                    if (button->text() == QString::fromUtf8(each.answer))
                        answer = button;
                }
                ASSERT_NE(answer, nullptr);
                answer->click();
            });
            // The question names the notebook by its file's stem, without the extension.
            window.close();
            EXPECT_EQ(answerer.texts(),
                      QStringList{"作业本“第一章 作业”有未保存的修改。要先保存吗？"});
        }
        // Sorting makes the check independent of the order in which the platform lays out the
        // buttons.
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"不保存", "保存", "取消"}));
        EXPECT_EQ(window.isVisible(), !each.closed);
        // The file is read back directly, not through the window, to see what the chosen answer
        // actually wrote.
        const NotebookOpening inFile = OpenNotebook(path);
        ASSERT_TRUE(inFile.notebook.has_value());
        EXPECT_EQ(inFile.notebook->problems.size(), each.problemsInFile);
    }
}

// The notebook has never been saved, so the question names no notebook.
TEST(NotebookWindow, OpeningAnotherAsksFirst) {
    NotebookWindow window;
    window.addEntry(kMortgage);
    ModalAnswerer answerer; // the question is cancelled (Esc), so no file dialog follows
    Find<QPushButton>(&window, kOpen)->click();
    EXPECT_EQ(answerer.texts(), QStringList{"作业本有未保存的修改。要先保存吗？"});
    // The cancelled question leaves the unsaved problem where it was.
    EXPECT_EQ(window.notebook().problems.size(), 1);
}

TEST(NotebookWindow, KeyboardReachesEveryControlAndEscapeCloses) {
    NotebookWindow window;
    for (const PressEntry& entry : {kMortgage, kCancelled, kDoubling})
        window.addEntry(entry);
    window.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    choose(window, 1);
    Find<QListView>(&window, kProblems)->setFocus();
    // The expected Tab order runs through the list and its buttons, the editors and the working
    // view, then the file actions.
    const QStringList order{kProblems, kMoveUp, kMoveDown, kRemove, kTitle,     kProblemText,
                            kWorking,  kOpen,   kSave,     kSaveAs, kExportPdf, kExportHtml};
    // Focus starts on the list, so each Tab press in the loop adds the next control's name.
    QStringList visited{Focused()};
    for (int k = 1; k < order.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << Focused();
    }
    EXPECT_EQ(visited, order);
    // Each control reached by Tab must also have an accessible name.
    for (const QString& name : order)
        EXPECT_FALSE(
            Find<QWidget>(&window, name.toLatin1().constData())->accessibleName().isEmpty())
            << name.toStdString();
    // Escape closes a window with unsaved problems, so the question is answered with Discard to
    // let the close go through.
    ModalAnswerer answerer({}, [](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::Discard)->click();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
