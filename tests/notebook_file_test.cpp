// The notebook file: saved and opened again with equal content, and refused, with the file
// left byte for byte as it was, when it is damaged, newer or not a notebook.
#include "notebook/HistoryStore.h"
#include "notebook/NotebookFile.h"
#include "notebook/SqliteConnection.h"
#include "tests/notebook_presses.h"
#include "tests/support/PrintQString.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

void PrintTo(const Notebook& notebook, std::ostream* out) {
    for (const NotebookProblem& problem : notebook.problems) {
        *out << problem.title.toStdString() << " / " << problem.problemText.toStdString() << " / ";
        PrintTo(problem.entry, out);
        *out << '\n';
    }
}

namespace {

Notebook sampleNotebook(int problems = 3) {
    Notebook notebook;
    PressEntry mortgage = EqualSeriesPress("600", "360", "80000", " .8625664");
    mortgage.id = 41;
    mortgage.marks = {
        {QStringLiteral("Pic2Frm3Pic1Txt3"), QStringLiteral("存疑：结果与精确解相差")}};
    notebook.add(mortgage, QStringLiteral("贷款 80000 元，30 年，每月还 600 元。\n求月利率。"));
    notebook.add(UnequalSeriesPress({"500", nullptr, "600"}, "", "请重新输入数据"));
    for (int i = 2; i < problems; ++i)
        notebook.add(SingleSumPeriodsPress("10", " 7.272541"), QString(200, QChar(0x9898)));
    return notebook;
}

QString notebookPath(const QTemporaryDir& folder) {
    return QDir(folder.path()).filePath(QStringLiteral("第一章 作业.orvanta-notebook"));
}

TEST(NotebookFile, OpensAsSaved) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Notebook notebook = sampleNotebook();
    EXPECT_EQ(notebook.problems[0].title, "第 1 题");
    EXPECT_EQ(notebook.problems[2].title, "第 3 题");
    notebook.problems[1].title = QStringLiteral("思考题：取消了一期");
    const QString path = notebookPath(folder);
    ASSERT_EQ(SaveNotebook(notebook, path), QString());
    // One file, nothing beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("第一章 作业.orvanta-notebook")});
    const NotebookOpening opened = OpenNotebook(path);
    EXPECT_EQ(opened.refusal, QString());
    ASSERT_TRUE(opened.notebook.has_value());
    EXPECT_EQ(*opened.notebook, notebook);
}

TEST(NotebookFile, SavingReplacesTheOldFileWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = notebookPath(folder);
    ASSERT_EQ(SaveNotebook(sampleNotebook(40), path), QString());
    const Notebook shorter = sampleNotebook(2);
    ASSERT_EQ(SaveNotebook(shorter, path), QString());
    EXPECT_EQ(OpenNotebook(path).notebook, shorter);
    EXPECT_EQ(SaveNotebook(Notebook{}, path), QString());
    EXPECT_EQ(OpenNotebook(path).notebook, Notebook{});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST(NotebookFile, SavingWhereNoFileCanBeMadeSaysWhy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path =
        QDir(folder.path()).filePath(QStringLiteral("没有这个文件夹/作业.orvanta-notebook"));
    EXPECT_TRUE(SaveNotebook(sampleNotebook(), path)
                    .startsWith(QStringLiteral("无法保存作业本 %1：").arg(path)));
}

struct RefusalCase {
    const char* name;
    // Makes the file at path from a saved notebook of 40 problems.
    std::function<void(const QString& path)> spoil;
    const char* refusal; // the refusal, or its beginning when it ends in SQLite's own words
    bool exact;

    friend void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }
};

void setNumber(const QString& path, const char* pragma) {
    SqliteConnection file;
    ASSERT_TRUE(file.open(path, SqliteConnection::Mode::ReadWrite, 1000));
    ASSERT_TRUE(file.exec(QString::fromUtf8(pragma)));
}

const RefusalCase kRefusals[] = {
    {"PagesOverwritten",
     [](const QString& path) {
         QByteArray bytes = FileBytes(path);
         ASSERT_GT(bytes.size(), 3 * 4096);
         bytes.replace(4096, 2 * 4096, QByteArray(2 * 4096, '\x5a'));
         ASSERT_TRUE(WriteFileBytes(path, bytes));
     },
     "作业本文件已损坏，无法打开", false},
    {"Truncated",
     [](const QString& path) {
         const QByteArray bytes = FileBytes(path);
         ASSERT_TRUE(WriteFileBytes(path, bytes.left(bytes.size() / 2)));
     },
     "作业本文件已损坏，无法打开", false},
    {"BrokenEntry",
     [](const QString& path) {
         setNumber(path, "UPDATE problem SET entry = '{\"time\": 5' WHERE position = 2");
     },
     "作业本文件已损坏，无法打开", true},
    {"NewerVersion", [](const QString& path) { setNumber(path, "PRAGMA user_version = 2"); },
     "这个作业本由较新版本的 Orvanta 保存，请升级 Orvanta 后再打开", true},
    {"OtherApplication",
     [](const QString& path) { setNumber(path, "PRAGMA application_id = 1234"); },
     "PATH 不是 Orvanta 的作业本文件", true},
    {"TextFile",
     [](const QString& path) {
         ASSERT_TRUE(WriteFileBytes(path, QStringLiteral("第 1 题：求利率\n").toUtf8()));
     },
     "PATH 不是 Orvanta 的作业本文件", true},
    {"EmptyFile", [](const QString& path) { ASSERT_TRUE(WriteFileBytes(path, {})); },
     "PATH 不是 Orvanta 的作业本文件", true},
    {"History",
     [](const QString& path) {
         QTemporaryDir other;
         {
             HistoryStore history(other.path());
             ASSERT_TRUE(history.open().writable);
         }
         QFile::remove(path);
         ASSERT_TRUE(QFile::copy(QDir(other.path()).filePath(HistoryStore::fileName()), path));
     },
     "PATH 不是 Orvanta 的作业本文件", true},
    {"Missing", [](const QString& path) { QFile::remove(path); }, "找不到作业本文件 PATH", true},
};

class NotebookRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(NotebookRefusalTest, LeavesTheFileAsItWas) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = notebookPath(folder);
    ASSERT_EQ(SaveNotebook(sampleNotebook(40), path), QString());
    GetParam().spoil(path);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const QByteArray bytes = FileBytes(path);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);

    const NotebookOpening opened = OpenNotebook(path);
    EXPECT_FALSE(opened.notebook.has_value());
    const QString refusal =
        QString::fromUtf8(GetParam().refusal).replace(QStringLiteral("PATH"), path);
    if (GetParam().exact) {
        EXPECT_EQ(opened.refusal, refusal);
    } else {
        EXPECT_TRUE(opened.refusal.startsWith(refusal)) << opened.refusal.toStdString();
    }
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), files);
}

INSTANTIATE_TEST_SUITE_P(Files, NotebookRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
