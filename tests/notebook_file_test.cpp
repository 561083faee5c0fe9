// The notebook file: saved and opened again with equal content, and refused, with the file
// left byte for byte as it was, when it is damaged, newer or not a notebook.
#include "notebook/HistoryStore.h"
#include "notebook/NotebookFile.h"
#include "notebook/SqliteConnection.h"
#include "tests/notebook_presses.h"
#include "tests/support/PrintQString.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

void PrintTo(const Notebook& notebook, std::ostream* out) {
    for (const NotebookProblem& problem : notebook.problems) {
        *out << problem.title.toStdString() << " / " << problem.problemText.toStdString() << " / ";
        PrintTo(problem.entry, out);
        *out << '\n';
    }
}

namespace {

// Builds a notebook with a press that carries an id and a mark and its own text, then a second
// press, then one repeated press with a 200-character text for each problem from the third on. The
// first two add calls always run, so any argument below 3 gives two problems: sampleNotebook(1)
// has two, sampleNotebook(40) has forty.
Notebook sampleNotebook(int problems = 3) {
    Notebook notebook;
    PressEntry mortgage = EqualSeriesPress("600", "360", "80000", " .8625664");
    mortgage.id = 41;
    mortgage.marks = {
        {QStringLiteral("Pic2Frm3Pic1Tex3"), QStringLiteral("存疑：结果与精确解相差")}};
    notebook.add(mortgage, QStringLiteral("贷款 80000 元，30 年，每月还 600 元。\n求月利率。"));
    notebook.add(UnequalSeriesPress({"500", nullptr, "600"}, "", "请重新输入数据"));
    for (int i = 2; i < problems; ++i)
        notebook.add(SingleSumPeriodsPress("10", " 7.272541"), QString(200, QChar(0x9898)));
    return notebook;
}

// The file's name has non-ASCII characters and a space, so every save and open below is tried with
// such a path.
QString notebookPath(const QTemporaryDir& folder) {
    return QDir(folder.path()).filePath(QStringLiteral("第一章 作业.orvanta-notebook"));
}

TEST(NotebookFile, OpensAsSaved) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Notebook notebook = sampleNotebook();
    // add numbers each title by its position. The titles are checked before the second is renamed,
    // so the renamed title must survive saving as well.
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
    // Compares the whole notebook through Notebook's operator==, so titles, texts, ids and marks
    // must all come back equal.
    EXPECT_EQ(*opened.notebook, notebook);
}

// Saves forty problems, then two, then none over one path. Each opening must give exactly the last
// save: no row of a larger save may remain, and no file may be left beside it.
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

// The parent folder does not exist, so the save must fail. Only the start of the message is fixed,
// since the rest describes the failure.
TEST(NotebookFile, SavingWhereNoFileCanBeMadeSaysWhy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path =
        QDir(folder.path()).filePath(QStringLiteral("没有这个文件夹/作业.orvanta-notebook"));
    EXPECT_TRUE(SaveNotebook(sampleNotebook(), path)
                    .startsWith(QStringLiteral("无法保存作业本 %1：").arg(path)));
}

// One way of spoiling a saved notebook, with the refusal that OpenNotebook must give for it.
struct RefusalCase {
    const char* name;
    // Makes the file at path from a saved notebook of 40 problems.
    std::function<void(const QString& path)> spoil;
    const char* refusal; // the refusal, or its beginning when it ends in SQLite's own words
    // True compares the whole refusal; false only checks that it begins with refusal.
    bool exact;

    // googletest prints a case by its name alone, not the std::function it holds.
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
         // Fills the two 4096-byte blocks after the first one with a single repeated byte. The
         // size check above makes sure both blocks lie inside the file.
         bytes.replace(4096, 2 * 4096, QByteArray(2 * 4096, '\x5a'));
         ASSERT_TRUE(WriteFileBytes(path, bytes));
     },
     "作业本文件已损坏，无法打开", false},
    {"Truncated",
     [](const QString& path) {
         const QByteArray bytes = FileBytes(path);
         // Keeps the first half of the bytes; for 2n+1 bytes that is n.
         ASSERT_TRUE(WriteFileBytes(path, bytes.left(bytes.size() / 2)));
     },
     "作业本文件已损坏，无法打开", false},
    {"BrokenEntry",
     [](const QString& path) {
         // The file stays a readable SQLite database, but one row's entry becomes JSON that ends
         // in the middle.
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
         // A text file under the notebook's name, with no SQLite header at all.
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
         // QFile::copy will not write over an existing file, so the notebook is removed first.
         QFile::remove(path);
         // The notebook's path now holds a valid SQLite file written by HistoryStore that is not a
         // notebook.
         ASSERT_TRUE(QFile::copy(QDir(other.path()).filePath(HistoryStore::fileName()), path));
     },
     "PATH 不是 Orvanta 的作业本文件", true},
    {"Missing", [](const QString& path) { QFile::remove(path); }, "找不到作业本文件 PATH", true},
};

class NotebookRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Each case starts from a saved forty-problem notebook and spoils it. The bytes and the folder
// listing are taken before opening, so a refusal must leave the file unchanged and leave no side
// file behind.
TEST_P(NotebookRefusalTest, LeavesTheFileAsItWas) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = notebookPath(folder);
    ASSERT_EQ(SaveNotebook(sampleNotebook(40), path), QString());
    GetParam().spoil(path);
    // An ASSERT inside spoil only returns from the lambda; this stops the test when one failed.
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

// The last argument names each test after its case, for example
// Files/NotebookRefusalTest.LeavesTheFileAsItWas/Truncated.
INSTANTIATE_TEST_SUITE_P(Files, NotebookRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A notebook file made by another program, with SQLite's own interface and none of this
// program's limits: the statements, then this program's id and version, so that only what
// the statements made can give it away.
void makeFile(const QString& path, const QStringList& statements) {
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &file), SQLITE_OK);
    for (const QString& statement :
         statements + QStringList{QStringLiteral("PRAGMA application_id = 1332901454"),
                                  QStringLiteral("PRAGMA user_version = 1")}) {
        char* error = nullptr;
        // A failing statement is reported but the rest still run. The message from sqlite3_exec
        // belongs to SQLite and is released by sqlite3_free, which accepts null.
        EXPECT_EQ(sqlite3_exec(file, statement.toUtf8().constData(), nullptr, nullptr, &error),
                  SQLITE_OK)
            << statement.left(200).toStdString() << ": " << (error ? error : "");
        sqlite3_free(error);
    }
    sqlite3_close(file);
}

// The plain problem table that the cases build on when they only change what the rows hold.
const QString kTable =
    QStringLiteral("CREATE TABLE problem (position INTEGER PRIMARY KEY, title TEXT NOT NULL, "
                   "problem_text TEXT NOT NULL, entry TEXT NOT NULL)");

// One problem whose press is made in SQL from a JSON text.
QString problemRow(const QString& title, const QString& entry) {
    // title and entry are put in as SQL expressions, not quoted values. A case can therefore pass
    // printf(...) or a concatenation and have SQLite make a value too large to write out. The
    // position is always 1 and the problem text is empty.
    return QStringLiteral("INSERT INTO problem VALUES (1, %1, '', %2)").arg(title, entry);
}

// An SQL string literal, quotes included, holding a press with no inputs.
const QString kEntry = QStringLiteral(
    "'{\"time\":\"2026-12-13T06:05:00.000Z\",\"groupKey\":\"Pic3Frm1Com1\",\"inputs\":[]}'");

struct TrapCase {
    const char* name;
    QStringList statements;
    const char* refusal; // PATH for the file's path

    friend void PrintTo(const TrapCase& trap, std::ostream* out) { *out << trap.name; }
};

// A case that starts with this makes problem a view, so reading problem would run the view's
// query.
const QString kViewOf = QStringLiteral("CREATE VIEW problem AS ");

// The first three views would run without end, count to two billion, or build a
// 900,000,000-character title. Their refusals show the file is judged without running them. The
// later cases each pass one stated limit: 1000 characters of title, 16 MB per value, 100000
// characters of text, 64 inputs, 32767 characters per input, 1000 problems.
const TrapCase kTraps[] = {
    {"EndlessRecursiveView",
     {kViewOf + "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                "SELECT x AS position, 't' AS title, '' AS problem_text, '{}' AS entry FROM c "
                "ORDER BY random()"},
     "作业本文件无法打开：文件中的“problem”与 Orvanta 保存的作业本不同，可能是别的程序改动或做的"},
    {"ViewCountingToTwoBillion",
     {kViewOf + "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                "WHERE x < 2000000000) SELECT count(*) AS position, 't' AS title, "
                "'' AS problem_text, '{}' AS entry FROM c"},
     "作业本文件无法打开：文件中的“problem”与 Orvanta 保存的作业本不同，可能是别的程序改动或做的"},
    {"ViewOfAHugeTitle",
     {kViewOf + "SELECT 1 AS position, printf('%.*c', 900000000, 'x') AS title, "
                "'' AS problem_text, '{}' AS entry"},
     "作业本文件无法打开：文件中的“problem”与 Orvanta 保存的作业本不同，可能是别的程序改动或做的"},
    {"Trigger",
     {kTable, problemRow("'第 1 题'", kEntry),
      "CREATE TRIGGER problem_read AFTER UPDATE ON problem BEGIN SELECT 1; END"},
     "作业本文件无法打开：文件中的“problem_read”与 Orvanta 保存的作业本不同，可能是别的程序改动"
     "或做的"},
    {"OtherColumns",
     {"CREATE TABLE problem (position INTEGER PRIMARY KEY, title TEXT NOT NULL, "
      "problem_text TEXT NOT NULL, entry TEXT NOT NULL, answer TEXT)"},
     "作业本文件无法打开：文件中的“problem”与 Orvanta 保存的作业本不同，可能是别的程序改动或做的"},
    {"AnotherTable",
     {kTable, "CREATE TABLE macro (code TEXT)"},
     "作业本文件无法打开：文件中的“macro”与 Orvanta 保存的作业本不同，可能是别的程序改动或做的"},
    {"LongTitle",
     {kTable, problemRow("printf('%.*c', 1001, 'x')", kEntry)},
     "作业本文件无法打开：第 1 题的标题长于 1000 个字"},
    {"TitleBeyondWhatSqliteMakes",
     {kTable, problemRow("printf('%.*c', 17000000, 'x')", kEntry)},
     "作业本文件无法打开：文件中有一项长于 16 MB"},
    {"LongProblemText",
     {kTable,
      "INSERT INTO problem VALUES (1, '第 1 题', printf('%.*c', 100001, 'x'), " + kEntry + ")"},
     "作业本文件无法打开：第 1 题的题目长于 100000 个字"},
    {"ThreeHundredThousandInputs",
     {kTable,
      problemRow("'第 1 题'",
                 "'{\"time\":\"2026-12-13T06:05:00.000Z\",\"groupKey\":\"Pic3Frm1Com1\","
                 "\"inputs\":[' || (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                 "FROM c WHERE x < 300000) SELECT group_concat('{\"typed\":\"1\"}') FROM c) "
                 "|| ']}'")},
     "作业本文件无法打开：第 1 题的计算有 300000 个输入，多于 64 个"},
    {"LongTypedInput",
     {kTable, problemRow("'第 1 题'",
                         "'{\"time\":\"2026-12-13T06:05:00.000Z\",\"groupKey\":\"Pic3Frm1Com1\","
                         "\"inputs\":[{\"typed\":\"' || printf('%.*c', 32768, '1') || '\"}]}'")},
     "作业本文件无法打开：第 1 题的一个输入长于 32767 个字"},
    {"ThousandAndOneProblems",
     {kTable, "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1001) "
              "INSERT INTO problem SELECT x, '第 ' || x || ' 题', '', " +
                  kEntry + " FROM c"},
     "作业本文件无法打开：题目有 1001 道，多于 1000 道"},
};

class NotebookTrapTest : public ::testing::TestWithParam<TrapCase> {};

// Refused with its reason, at once, and left byte for byte as it was.
TEST_P(NotebookTrapTest, IsRefusedUntouched) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = notebookPath(folder);
    // The file is made through SQLite's own interface, so none of SaveNotebook's limits stop the
    // traps from being written.
    makeFile(path, GetParam().statements);
    // makeFile's ASSERT only returns from makeFile; this stops the test when it failed.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const QByteArray bytes = FileBytes(path);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);

    const NotebookOpening opened = OpenNotebook(path);
    EXPECT_FALSE(opened.notebook.has_value());
    EXPECT_EQ(opened.refusal, QString::fromUtf8(GetParam().refusal).replace("PATH", path));
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), files);
}

INSTANTIATE_TEST_SUITE_P(Traps, NotebookTrapTest, ::testing::ValuesIn(kTraps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NotebookFile, FarLargerThanAHomeworkIsNotRead) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = notebookPath(folder);
    ASSERT_EQ(SaveNotebook(sampleNotebook(), path), QString());
    QByteArray bytes = FileBytes(path);
    // Adds 65 MiB of zero bytes after a valid notebook. The file then exceeds the 64 MB in the
    // refusal whatever the notebook holds, so the refusal can only come from its size.
    bytes.append(QByteArray(65 * 1024 * 1024, '\0'));
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    EXPECT_EQ(OpenNotebook(path).refusal, "作业本文件无法打开：文件大于 64 MB，不像是一本作业本");
}

// What a homework never holds is not saved either: the file could not be opened again.
TEST(NotebookFile, SavesNothingItCouldNotOpenAgain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = notebookPath(folder);
    Notebook notebook = sampleNotebook();
    // One character over the limit on the second problem. The refusal names it by its position,
    // and no file may be made at all.
    notebook.problems[1].title = QString(1001, QLatin1Char('x'));
    EXPECT_EQ(SaveNotebook(notebook, path),
              QStringLiteral("无法保存作业本 %1：第 2 题的标题长于 1000 个字").arg(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Whatever characters were typed, a press comes back exactly: a NUL, a lone half of a
// surrogate pair, line and paragraph separators, a byte-order mark; so do the title and the
// problem's text, with every character a person can type.
TEST(NotebookFile, KeepsEveryCharacterTyped) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = notebookPath(folder);
    Notebook notebook = sampleNotebook(1);
    // 0xD800 and 0xDFFF are lone surrogate halves that valid UTF-8 cannot encode, so the press
    // must keep them some other way. Only the press is given them; title and text get typeable,
    // which has none.
    const QString odd = QStringLiteral("1") + QChar(0) + QChar(0xD800) + QStringLiteral("2") +
                        QChar(0x2028) + QChar(0x2029) + QChar(0xFEFF) + QStringLiteral("\r\n") +
                        QChar(0xDFFF);
    const QString typeable = QStringLiteral("1") + QChar(0) + QChar(0xA0) + QChar(0x2028) +
                             QChar(0x2029) + QChar(0xFEFF) + QStringLiteral("\r\n\r") +
                             QChar(0x3000);
    notebook.problems[0].entry.inputs[0].typed = odd;
    notebook.problems[0].problemText = typeable;
    notebook.problems[0].title = typeable;
    ASSERT_EQ(SaveNotebook(notebook, path), QString());
    const NotebookOpening opened = OpenNotebook(path);
    ASSERT_TRUE(opened.notebook.has_value()) << opened.refusal.toStdString();
    EXPECT_EQ(opened.notebook->problems[0].entry.inputs[0].typed, odd);
    EXPECT_EQ(opened.notebook->problems[0].problemText, typeable);
    EXPECT_EQ(opened.notebook->problems[0].title, typeable);
}

// A reading called off stops at once, and says it was called off, not why it failed.
TEST(NotebookFile, ReadingCalledOffStops) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = notebookPath(folder);
    ASSERT_EQ(SaveNotebook(sampleNotebook(200), path), QString());
    // The flag is already set when reading starts, and two hundred problems give the reading
    // something to stop.
    const std::atomic<bool> cancel = true;
    const NotebookOpening opened = OpenNotebook(path, &cancel);
    EXPECT_TRUE(opened.cancelled);
    EXPECT_FALSE(opened.notebook.has_value());
    // An empty refusal is what tells a reading called off from one that failed.
    EXPECT_EQ(opened.refusal, QString());
}

} // namespace

namespace {

// A statement on a received file that would run for ever is stopped by its time budget.
TEST(ReceivedFile, EndlessStatementStopsAtItsBudget) {
    SqliteConnection received;
    // ":memory:" opens a database held in memory; FileTrust::Received is what should give
    // statements their time budget.
    ASSERT_TRUE(received.open(QStringLiteral(":memory:"), SqliteConnection::Mode::ReadWrite, 0,
                              FileTrust::Received));
    EXPECT_FALSE(received
                     .value(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
                                           "SELECT x + 1 FROM c) SELECT count(*) FROM c"))
                     .isValid());
    EXPECT_EQ(SqliteCode(received.lastError()), 9); // SQLITE_INTERRUPT
}

// Nothing in a received file runs as code: its views and triggers are not even read.
TEST(ReceivedFile, RunsNoViewOrTrigger) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file is made with the default trust; only the second opening treats it as received.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("received.sqlite"));
    {
        SqliteConnection maker;
        ASSERT_TRUE(maker.open(path, SqliteConnection::Mode::ReadWrite, 0));
        ASSERT_TRUE(maker.exec(QStringLiteral("CREATE TABLE t (x)")));
        ASSERT_TRUE(maker.exec(QStringLiteral("CREATE VIEW v AS SELECT 1")));
    }
    SqliteConnection received;
    ASSERT_TRUE(received.open(path, SqliteConnection::Mode::ReadOnly, 0, FileTrust::Received));
    EXPECT_TRUE(received.value(QStringLiteral("SELECT count(*) FROM t")).isValid());
    // The same file's table can be read but its view cannot, because the view is never read from
    // the file.
    EXPECT_FALSE(received.value(QStringLiteral("SELECT * FROM v")).isValid());
}

} // namespace
