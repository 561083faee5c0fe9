// A 题目 is stored exactly as typed: a notebook file whose 题目 holds "\r\n", no-break spaces
// and line separators, opened, edited in one place by keys as a student types, saved and read
// back. Only what was typed differs; every other character stays byte for byte, although the
// editor shows them otherwise and gives them back otherwise.
#include "names/NotebookNames.h"
#include "notebook/NotebookFile.h"
#include "notebook/widgets/ExactPlainText.h"
#include "notebook/widgets/NotebookWindow.h"
#include "tests/notebook_window_fixture.h"
#include "tests/support/PrintQString.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using namespace notebook_window;

const QChar kNoBreakSpace(0x00A0);
const QChar kLineSeparator(0x2028);

// Three lines: the first ends "\r\n", the second holds a no-break space and a line separator,
// the third a lone "\r", the last ends "\r\n".
const QString kStored = QStringLiteral("贷款 80000 元，30 年。\r\n每月还") + kNoBreakSpace +
                        QStringLiteral("600 元") + kLineSeparator +
                        QStringLiteral("求月利率。\r（保留两位）\r\n");

// Puts the editor's cursor right before the first "what" it shows, or at its end.
void placeCursor(QPlainTextEdit* editor, const QString& what) {
    QTextCursor cursor(editor->document());
    if (what.isEmpty())
        cursor.movePosition(QTextCursor::End);
    else
        cursor.setPosition(editor->document()->find(what).selectionStart());
    editor->setTextCursor(cursor);
}

struct Edit {
    const char* name;
    const char* before; // where the cursor goes: before this text, or at the end when empty
    std::function<void(QPlainTextEdit*)> keys;
    QString expected;
};

QString inserted(const char* before, const QString& typed) {
    QString text = kStored;
    return text.insert(text.indexOf(QString::fromUtf8(before)), typed);
}

const Edit kEdits[] = {
    {"TypedAtTheEnd", "", [](QPlainTextEdit* e) { Type(e, QStringLiteral("。")); },
     kStored + QStringLiteral("。")},
    {"TypedBesideTheNoBreakSpace", "600", [](QPlainTextEdit* e) { Type(e, QStringLiteral("约")); },
     inserted("600", "约")},
    {"TypedAfterTheLineSeparator", "求月", [](QPlainTextEdit* e) { Type(e, QStringLiteral("请")); },
     inserted("求月", "请")},
    // After a lone "\r", a "\n" would make one break of two: the break typed is "\r\n".
    {"ReturnTypedAfterTheLoneReturn", "（保留",
     [](QPlainTextEdit* e) { QTest::keyClick(e, Qt::Key_Return); }, inserted("（保留", "\r\n")},
    {"ReturnTypedAtTheEnd", "", [](QPlainTextEdit* e) { QTest::keyClick(e, Qt::Key_Return); },
     kStored + QStringLiteral("\n")},
    {"OneDeleted", "元，", [](QPlainTextEdit* e) { QTest::keyClick(e, Qt::Key_Delete); },
     QString(kStored).remove(kStored.indexOf(QStringLiteral("元，")), 1)},
    {"BackspaceOverTheLineBreakJoinsTheLines", "每月",
     [](QPlainTextEdit* e) { QTest::keyClick(e, Qt::Key_Backspace); },
     QString(kStored).remove(kStored.indexOf(QStringLiteral("\r\n")), 2)},
};

TEST(NotebookExactText, OnlyWhatWasTypedChanges) {
    for (const Edit& edit : kEdits) {
        SCOPED_TRACE(edit.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("作业.orvanta-notebook"));
        Notebook saved;
        saved.add(EqualSeriesPress("600", "360", "80000", " .8625664"), kStored);
        saved.add(SingleSumPeriodsPress("10", " 7.272541"), kStored);
        ASSERT_EQ(SaveNotebook(saved, path), QString());

        NotebookWindow window;
        ASSERT_TRUE(window.openFile(path));
        window.show();
        auto* editor = Find<QPlainTextEdit>(&window, kProblemText);
        // Looking at the problems changes nothing.
        auto* list = Find<QListView>(&window, kProblems);
        list->setCurrentIndex(list->model()->index(1, 0));
        list->setCurrentIndex(list->model()->index(0, 0));
        EXPECT_FALSE(window.isWindowModified());
        EXPECT_NE(editor->toPlainText(), kStored); // the editor shows it otherwise

        editor->setFocus();
        placeCursor(editor, QString::fromUtf8(edit.before));
        edit.keys(editor);
        EXPECT_TRUE(window.isWindowModified());
        const QString seen = editor->toPlainText();
        ASSERT_TRUE(window.saveTo(path));

        const NotebookOpening reread = OpenNotebook(path);
        ASSERT_TRUE(reread.notebook.has_value()) << reread.refusal.toStdString();
        ASSERT_EQ(reread.notebook->problems.size(), 2);
        EXPECT_EQ(reread.notebook->problems[0].problemText.toUtf8(), edit.expected.toUtf8());
        EXPECT_EQ(reread.notebook->problems[1].problemText.toUtf8(), kStored.toUtf8());
        // Shown again, it reads as the student saw it.
        QTextDocument shownAgain;
        shownAgain.setPlainText(reread.notebook->problems[0].problemText);
        EXPECT_EQ(shownAgain.toPlainText(), seen);
        // Undone, it is as it was.
        editor->undo();
        EXPECT_EQ(window.notebook().problems[0].problemText.toUtf8(), kStored.toUtf8());
    }
}

// Random edits, undos and redos over a text of every kind of break: the text kept always
// reads, shown afresh, as the document shows it; in an editor, whose document says where it
// changed, and in a document alone, which does not.
TEST(NotebookExactText, EveryEditKeepsTheTextAsShown) {
    const QString pieces[] = {QStringLiteral("\r\n"),  QStringLiteral("\r"),
                              QStringLiteral("\n"),    QString(kNoBreakSpace),
                              QString(kLineSeparator), QString(QChar(0x2029)),
                              QStringLiteral("甲"),    QStringLiteral("ab")};
    QRandomGenerator random(20261213);
    const auto piece = [&] { return pieces[random.bounded(int(std::size(pieces)))]; };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        QString start;
        for (int k = 0; k < 12; ++k)
            start += piece();
        QPlainTextEdit editor;
        QTextDocument alone;
        QTextDocument& document = round % 2 == 0 ? *editor.document() : alone;
        ExactPlainText exact(&document);
        exact.setText(start);
        EXPECT_EQ(exact.text(), start);
        for (int step = 0; step < 25; ++step) {
            QTextCursor cursor(&document);
            const int length = document.characterCount() - 1;
            const int at = random.bounded(length + 1);
            cursor.setPosition(at);
            cursor.setPosition(std::min(length, at + int(random.bounded(3))),
                               QTextCursor::KeepAnchor);
            switch (random.bounded(4)) {
            case 0:
                cursor.insertText(piece());
                break;
            case 1:
                cursor.removeSelectedText();
                break;
            case 2:
                document.undo();
                break;
            default:
                document.redo();
                break;
            }
            QTextDocument again;
            again.setPlainText(exact.text());
            ASSERT_EQ(again.toRawText(), document.toRawText())
                << "step " << step << ": " << exact.text().toStdString();
        }
    }
}

} // namespace
