// A history file that cannot be used as it is: moved aside, kept byte for byte, reported
// once, and a new history started in its place. A newer version's file is left alone.
#include "notebook/HistoryStore.h"
#include "notebook/SqliteConnection.h"
#include "tests/notebook_presses.h"
#include "tests/support/PrintQString.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A history of a few presses, closed as the program leaves it.
void writeHistory(const QString& folder) {
    // The store goes out of scope when this function returns, so every later open finds a history
    // that no store still holds.
    HistoryStore store(folder);
    ASSERT_TRUE(store.open().writable);
    // Fifty presses make the file large enough for the page damage below, and NewerHistory later
    // expects exactly these 50 to read back.
    for (int i = 0; i < 50; ++i)
        ASSERT_GT(store.record(EqualSeriesPress("600", "360", "80000", " .8625664")), 0);
}

// One way of spoiling the history; PrintTo gives gtest the name, and withJournal tells the test
// also to compare the set-aside -wal copy.
struct DamageCase {
    const char* name;
    // Puts a bad file in place of the history in folder.
    std::function<void(const QString& folder, const QString& file)> damage;
    bool withJournal; // a -wal file lies beside it

    friend void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }
};

void overwriteMiddle(const QString& folder, const QString& file) {
    writeHistory(folder);
    QByteArray bytes = FileBytes(file);
    // The file must run past three 4096-byte blocks, so that the overwrite below lies wholly
    // inside it.
    ASSERT_GT(bytes.size(), 3 * 4096);
    // Fills bytes 4096 to 12287 with 0xa5 and leaves the first 4096 bytes, the file's header among
    // them, as they were.
    bytes.replace(4096, 2 * 4096, QByteArray(2 * 4096, '\xa5'));
    ASSERT_TRUE(WriteFileBytes(file, bytes));
}

const DamageCase kDamages[] = {
    {"PagesOverwritten", overwriteMiddle, false},
    {"PagesOverwrittenWithJournal",
     [](const QString& folder, const QString& file) {
         overwriteMiddle(folder, file);
         // A 1000-byte journal of 'w' must move with the file, byte for byte.
         ASSERT_TRUE(WriteFileBytes(file + QStringLiteral("-wal"), QByteArray(1000, 'w')));
     },
     true},
    {"Truncated",
     [](const QString& folder, const QString& file) {
         writeHistory(folder);
         const QByteArray bytes = FileBytes(file);
         // Keeps the first half: a 40000-byte file would become its first 20000 bytes.
         ASSERT_TRUE(WriteFileBytes(file, bytes.left(bytes.size() / 2)));
     },
     false},
    {"TextFile",
     [](const QString&, const QString& file) {
         // No history is written first: a text file is not an SQLite database at all.
         ASSERT_TRUE(WriteFileBytes(file, QStringLiteral("这不是历史记录。\n").toUtf8()));
     },
     false},
    {"AnotherProgramsDatabase",
     [](const QString&, const QString& file) {
         // A valid database of someone else's, with only a notes table; it is still set aside
         // rather than used or changed.
         SqliteConnection other;
         ASSERT_TRUE(other.open(file, SqliteConnection::Mode::ReadWrite, 1000));
         ASSERT_TRUE(other.exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
         ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO notes VALUES ('mine')")));
     },
     false},
};

class DamagedHistoryTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedHistoryTest, IsMovedAsideAndANewOneStarts) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("history.sqlite"));
    GetParam().damage(folder.path(), file);
    // An ASSERT inside damage leaves only that function; this stops the test before it opens a
    // file that was never spoiled.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Both are read before open so the set-aside copies can be compared byte for byte.
    const QByteArray bad = FileBytes(file);
    const QByteArray badJournal = FileBytes(file + QStringLiteral("-wal"));

    HistoryStore store(folder.path());
    const HistoryStatus status = store.open();
    EXPECT_TRUE(status.writable) << status.problem.toStdString();
    // Only the name is checked: history.sqlite.damaged-, eight digits, a dash, four digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^history\\.sqlite\\.damaged-\\d{8}-\\d{4}$"))
                    .match(QFileInfo(status.setAsideFile).fileName())
                    .hasMatch())
        << status.setAsideFile.toStdString();
    EXPECT_EQ(status.setAsideNotice(),
              QStringLiteral("原有的历史记录文件已损坏或无法识别，已改名保存为 %1；"
                             "新的历史记录从现在开始。")
                  .arg(status.setAsideFile));
    EXPECT_EQ(FileBytes(status.setAsideFile), bad);
    if (GetParam().withJournal) {
        EXPECT_EQ(FileBytes(status.setAsideFile + QStringLiteral("-wal")), badJournal);
    }

    // The new history starts empty and takes presses at once.
    EXPECT_EQ(store.count({}), 0);
    EXPECT_GT(store.record(EqualSeriesPress("1", "2", "3", " 4")), 0);
    EXPECT_EQ(store.count({}), 1);

    // Reported once: the next open finds the new history and says nothing of the old.
    HistoryStore next(folder.path());
    // A second store in the same folder must see neither the old file nor the notice.
    const HistoryStatus again = next.open();
    EXPECT_TRUE(again.writable);
    EXPECT_TRUE(again.setAsideFile.isEmpty());
    EXPECT_EQ(again.setAsideNotice(), QString());
    EXPECT_EQ(next.count({}), 1);
}

// Each case's name becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(Files, DamagedHistoryTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// The setting aside of two bad files in the same minute keeps both.
TEST(DamagedHistory, SecondInTheSameMinuteKeepsTheFirst) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("history.sqlite"));
    // Five bytes of text, which no open can take for a history.
    ASSERT_TRUE(WriteFileBytes(file, "first"));
    QString firstAside;
    {
        // The first store is gone before the second opens.
        HistoryStore first(folder.path());
        firstAside = first.open().setAsideFile;
        ASSERT_FALSE(firstAside.isEmpty());
    }
    ASSERT_TRUE(WriteFileBytes(file, "second"));
    HistoryStore second(folder.path());
    const QString secondAside = second.open().setAsideFile;
    ASSERT_FALSE(secondAside.isEmpty());
    // Only when both moves were named in the same minute does the second name extend the first,
    // and then it gets "-2"; either way, both contents must survive.
    if (secondAside.startsWith(firstAside)) {
        EXPECT_EQ(secondAside, firstAside + QStringLiteral("-2"));
    }
    EXPECT_EQ(FileBytes(firstAside), "first");
    EXPECT_EQ(FileBytes(secondAside), "second");
}

// A history written by a newer version is neither moved nor changed, nor written: its
// presses still read.
TEST(NewerHistory, IsLeftAsItIs) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeHistory(folder.path());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("history.sqlite"));
    {
        SqliteConnection newer;
        ASSERT_TRUE(newer.open(file, SqliteConnection::Mode::ReadWrite, 1000));
        // A user_version far above any this version writes marks the file as newer.
        ASSERT_TRUE(newer.exec(QStringLiteral("PRAGMA user_version = 1000")));
    }
    // The bytes before open, to prove that no refused call changed the file.
    const QByteArray bytes = FileBytes(file);

    HistoryStore store(folder.path());
    const HistoryStatus status = store.open();
    EXPECT_FALSE(status.writable);
    EXPECT_EQ(status.problem,
              "历史记录无法写入：历史记录文件由较新版本的 Orvanta 写入，本版本不改动它");
    EXPECT_TRUE(status.setAsideFile.isEmpty());
    // Refusals show as 0 from record and false from setRecordingOn and clear.
    EXPECT_EQ(store.record(EqualSeriesPress("1", "2", "3", " 4")), 0);
    EXPECT_FALSE(store.setRecordingOn(false));
    EXPECT_FALSE(store.clear());
    // The 50 presses of writeHistory still read.
    EXPECT_EQ(store.count({}), 50);
    EXPECT_EQ(FileBytes(file), bytes);
    // Nothing in the folder was set aside as damaged.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("damaged")),
              QStringList());
}

} // namespace
