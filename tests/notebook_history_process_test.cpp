// The history as processes use it: a writer killed with SIGKILL in the middle of its
// presses, two writers at once, a user who may not write in the folder, a disk that takes
// no more. The children are this test program itself (notebook_child.h).
#include "notebook/HistoryStore.h"
#include "notebook/SqliteConnection.h"
#include "tests/notebook_child.h"
#include "tests/notebook_presses.h"
#include "tests/support/PrintQString.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

constexpr int kChildTimeoutMs = 60000;

// Starts this program as a child in one of its roles.
void startChild(QProcess& child, const QStringList& arguments) {
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ASSERT_TRUE(child.waitForStarted(kChildTimeoutMs));
}

// The ids in the child's "recorded ID" lines read so far.
QList<qint64> recordedIds(const QByteArray& output) {
    QList<qint64> ids;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("recorded "))
            ids.append(line.mid(9).toLongLong());
    return ids;
}

QString integrityOf(const QString& folder) {
    SqliteConnection check;
    if (!check.open(QDir(folder).filePath(HistoryStore::fileName()),
                    SqliteConnection::Mode::ReadOnly, 1000))
        return check.lastError().text();
    return check.value(QStringLiteral("PRAGMA integrity_check")).toString();
}

// Every id is a press in the history.
void expectAllThere(HistoryStore& store, const QList<qint64>& ids) {
    for (qint64 id : ids)
        EXPECT_TRUE(store.entry(id).has_value()) << "press " << id << " lost";
}

// Starts a writer, lets it report count presses committed, and kills it with SIGKILL: its
// presses lie in the journal, not yet in the file. Returns the ids it reported.
QList<qint64> killWriterAfter(const QString& folder, int count) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {notebook_child::kRecord, folder, QStringLiteral("100000")});
    EXPECT_TRUE(child.waitForStarted(kChildTimeoutMs));
    QByteArray output;
    while (recordedIds(output).size() < count) {
        if (!child.waitForReadyRead(kChildTimeoutMs)) {
            ADD_FAILURE() << "the child stopped: " << child.readAllStandardError().toStdString();
            break;
        }
        output += child.readAllStandardOutput();
    }
    child.kill();
    child.waitForFinished(kChildTimeoutMs);
    output += child.readAllStandardOutput();
    return recordedIds(output.left(output.lastIndexOf('\n') + 1));
}

TEST(KilledWriter, LosesNoFinishedPress) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    constexpr int kReportedBeforeKill = 200;
    QProcess child;
    startChild(child, {notebook_child::kRecord, folder.path(), QStringLiteral("100000")});
    QByteArray output;
    while (recordedIds(output).size() < kReportedBeforeKill) {
        ASSERT_TRUE(child.waitForReadyRead(kChildTimeoutMs))
            << "the child stopped: " << child.readAllStandardError().toStdString();
        output += child.readAllStandardOutput();
    }
    child.kill(); // SIGKILL
    ASSERT_TRUE(child.waitForFinished(kChildTimeoutMs));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    // What it printed before the signal was committed too.
    output += child.readAllStandardOutput();
    const QList<qint64> ids = recordedIds(output.left(output.lastIndexOf('\n') + 1));

    EXPECT_EQ(integrityOf(folder.path()), "ok");
    HistoryStore store(folder.path());
    const HistoryStatus status = store.open();
    ASSERT_TRUE(status.writable) << status.problem.toStdString();
    EXPECT_TRUE(status.setAsideFile.isEmpty());
    expectAllThere(store, ids);
    EXPECT_GE(store.count({}), ids.size());
    EXPECT_GT(store.record(EqualSeriesPress("1", "2", "3", " 4")), ids.last());
}

TEST(TwoWriters, RecordEveryPressWithoutError) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    constexpr int kEach = 300;
    QProcess first;
    QProcess second;
    startChild(first, {notebook_child::kRecord, folder.path(), QString::number(kEach)});
    startChild(second, {notebook_child::kRecord, folder.path(), QString::number(kEach)});
    QList<qint64> ids;
    for (QProcess* child : {&first, &second}) {
        ASSERT_TRUE(child->waitForFinished(kChildTimeoutMs));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0);
        EXPECT_EQ(child->readAllStandardError(), "");
        const QList<qint64> own = recordedIds(child->readAllStandardOutput());
        EXPECT_EQ(own.size(), kEach);
        ids += own;
    }
    EXPECT_EQ(QSet<qint64>(ids.begin(), ids.end()).size(), 2 * kEach);
    EXPECT_EQ(integrityOf(folder.path()), "ok");
    HistoryStore store(folder.path());
    ASSERT_TRUE(store.open().writable);
    EXPECT_EQ(store.count({}), 2 * kEach);
    expectAllThere(store, ids);
}

// An empty main file beside a journal full of presses, as a kill and a damaged disk leave
// them: SQLite would take the file for a new one and delete the journal. It is set aside
// whole, the journal byte for byte, and a new history starts.
TEST(EmptyFileBesideItsJournal, IsSetAsideWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(HistoryStore::fileName());
    ASSERT_EQ(killWriterAfter(folder.path(), 30).size(), 30);
    ASSERT_TRUE(WriteFileBytes(file, {}));
    const QByteArray journal = FileBytes(file + "-wal");
    ASSERT_GT(journal.size(), 30 * 1024);

    HistoryStore store(folder.path());
    const HistoryStatus status = store.open();
    ASSERT_TRUE(status.writable) << status.problem.toStdString();
    ASSERT_FALSE(status.setAsideFile.isEmpty());
    EXPECT_EQ(status.setAsideNotice(),
              QStringLiteral("原有的历史记录文件已损坏或无法识别，已改名保存为 %1；"
                             "新的历史记录从现在开始。")
                  .arg(status.setAsideFile));
    EXPECT_EQ(FileBytes(status.setAsideFile), QByteArray());
    EXPECT_EQ(FileBytes(status.setAsideFile + "-wal"), journal);
    EXPECT_EQ(store.count({}), 0);

    // A reader never opens such a file: it says it cannot read it.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    ASSERT_TRUE(WriteFileBytes(QDir(other.path()).filePath(HistoryStore::fileName()), {}));
    ASSERT_TRUE(
        WriteFileBytes(QDir(other.path()).filePath(HistoryStore::fileName() + "-wal"), journal));
    HistoryStore reader(other.path());
    EXPECT_FALSE(reader.openForReading().problem.isEmpty());
    EXPECT_EQ(FileBytes(QDir(other.path()).filePath(HistoryStore::fileName() + "-wal")), journal);
}

struct ReadOnlyCase {
    const char* name;
    int presses;          // already in the history when the folder became read-only; -1: no history
    const char* expected; // the child's report, with FOLDER for the folder

    friend void PrintTo(const ReadOnlyCase& folder, std::ostream* out) { *out << folder.name; }
};

const ReadOnlyCase kReadOnlyCases[] = {
    {"NoHistoryYet", -1,
     "writable 0\nproblem 历史记录无法写入：文件夹 FOLDER 不允许写入\nrecorded 0\ncount 0\n"
     "reader \nreader count 0\n"},
    {"HistoryThere", 3,
     "writable 0\nproblem 历史记录无法写入：文件夹 FOLDER 不允许写入\nrecorded 0\ncount 3\n"
     "reader \nreader count 3\n"},
    // The newest presses lie in the journal of a writer that was killed, and SQLite cannot
    // make the shared-memory file it reads a journal with: the reader says so.
    {"NewestInJournal", -2,
     "writable 0\nproblem 历史记录无法写入：文件夹 FOLDER 不允许写入\nrecorded 0\ncount 0\n"
     "reader 文件夹 FOLDER 不允许写入，最新的计算记录无法读出，这里没有列出\nreader count 0\n"},
};

class ReadOnlyFolderTest : public ::testing::TestWithParam<ReadOnlyCase> {};

// The folder is read-only for the child, which gives up root's rights to make it so.
TEST_P(ReadOnlyFolderTest, SaysWhyAndRecordsNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    if (GetParam().presses >= 0) {
        HistoryStore store(folder.path());
        ASSERT_TRUE(store.open().writable);
        for (int i = 0; i < GetParam().presses; ++i)
            ASSERT_GT(store.record(EqualSeriesPress("1", "2", "3", " 4")), 0);
    }
    if (GetParam().presses == -2) {
        killWriterAfter(folder.path(), 20);
        QFile::remove(QDir(folder.path()).filePath(HistoryStore::fileName() + "-shm"));
    }
    // Readable and searchable by anyone, writable by no one.
    ASSERT_TRUE(QFile::setPermissions(
        folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                           QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    for (const QString& file : QDir(folder.path()).entryList(QDir::Files))
        QFile::setPermissions(QDir(folder.path()).filePath(file), QFileDevice::ReadOwner |
                                                                      QFileDevice::ReadOther |
                                                                      QFileDevice::ReadGroup);
    QProcess child;
    startChild(child, {notebook_child::kReadOnly, folder.path()});
    ASSERT_TRUE(child.waitForFinished(kChildTimeoutMs));
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (child.exitCode() == notebook_child::kCannotDropRoot)
        GTEST_SKIP() << "cannot run a child as the user nobody";
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(child.readAllStandardError(), "");
    EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()),
              QString::fromUtf8(GetParam().expected)
                  .replace(QStringLiteral("FOLDER"), QDir::toNativeSeparators(folder.path())));
}

INSTANTIATE_TEST_SUITE_P(Folders, ReadOnlyFolderTest, ::testing::ValuesIn(kReadOnlyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files of this process may grow to limit bytes at most, as on a disk that is full there,
// until the guard goes; a write beyond fails instead of raising SIGXFSZ.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*signal_)(int) = SIG_DFL;
};

TEST(FullDisk, RecordingFailsQuietlyAndResumes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    HistoryStore store(folder.path());
    ASSERT_TRUE(store.open().writable);
    ASSERT_GT(store.record(EqualSeriesPress("1", "2", "3", " 4")), 0);
    // A megabyte pasted into a field: more than the disk has room for.
    const QByteArray pasted = "12" + QByteArray(1 << 20, '5');
    {
        const FileSizeLimit full(256 * 1024);
        EXPECT_EQ(store.record(EqualSeriesPress(pasted.constData(), "10", "100", "")), 0);
        EXPECT_FALSE(store.status().writable);
        EXPECT_TRUE(store.status().problem.startsWith(QStringLiteral("历史记录无法写入：")))
            << store.status().problem.toStdString();
    }
    EXPECT_EQ(store.count({}), 1);
    EXPECT_GT(store.record(EqualSeriesPress("1", "2", "3", " 4")), 0);
    EXPECT_TRUE(store.status().writable);
    EXPECT_EQ(store.status().problem, QString());
    EXPECT_EQ(store.count({}), 2);
    EXPECT_EQ(integrityOf(folder.path()), "ok");
}

} // namespace
