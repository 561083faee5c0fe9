// The history shared by calculators running at once, as people start and quit them: every
// press any of them records is kept, whatever the order; another program holding the lock
// for a while makes presses wait, never go; quitting leaves every press in the file itself.
// The calculators are this test program in its "--session" role (notebook_child.h).
#include "notebook/HistoryRecorder.h"
#include "notebook/HistoryStore.h"
#include "notebook/SqliteConnection.h"
#include "tests/notebook_child.h"
#include "tests/notebook_presses.h"
#include "tests/support/PrintQString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;

// A running calculator: this program as a child in its session role.
class Calculator {
  public:
    explicit Calculator(const QString& folder) {
        process_.start(QCoreApplication::applicationFilePath(), {notebook_child::kSession, folder});
        EXPECT_TRUE(process_.waitForStarted(kWaitMs));
        waitFor("opened");
    }
    ~Calculator() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kWaitMs);
        }
    }

    // Opens the history window's reader.
    void openWindow() {
        tell("window");
        waitFor("window");
    }
    // Records count presses and waits until each is committed.
    void press(int count) {
        tell(QStringLiteral("press %1").arg(count));
        waitFor("pressed");
    }
    // Starts recording count presses without waiting for them.
    void startPressing(int count) { tell(QStringLiteral("press %1").arg(count)); }
    void finishPressing() { waitFor("pressed"); }
    void quit() {
        tell("quit");
        EXPECT_TRUE(process_.waitForFinished(kWaitMs));
        EXPECT_EQ(process_.exitCode(), 0);
        readLines();
    }
    const QList<qint64>& ids() const { return ids_; }

  private:
    void tell(const QString& line) {
        process_.write((line + QLatin1Char('\n')).toUtf8());
        process_.waitForBytesWritten(kWaitMs);
    }
    void readLines() {
        output_ += process_.readAllStandardOutput();
        qsizetype end;
        while ((end = output_.indexOf('\n')) >= 0) {
            const QByteArray line = output_.left(end);
            output_.remove(0, end + 1);
            if (line.startsWith("recorded "))
                ids_.append(line.mid(9).toLongLong());
            else
                said_.append(line);
        }
    }
    void waitFor(const QByteArray& line) {
        for (;;) {
            readLines();
            if (const qsizetype at = said_.indexOf(line); at >= 0) {
                said_.removeAt(at);
                return;
            }
            if (!process_.waitForReadyRead(kWaitMs)) {
                ADD_FAILURE() << "no \"" << line.toStdString() << "\" from the calculator: "
                              << process_.readAllStandardError().toStdString();
                return;
            }
        }
    }

    QProcess process_;
    QByteArray output_;
    QList<QByteArray> said_;
    QList<qint64> ids_;
};

// The presses a history file holds, read by SQLite from that file and what lies beside it.
int countIn(const QString& folder) {
    HistoryStore store(folder);
    EXPECT_EQ(store.openForReading().problem, QString());
    return store.count({});
}

// The presses the main file holds alone, without any journal: copied on its own into an
// empty folder, as a person copies a file.
int countInTheFileAlone(const QString& folder) {
    QTemporaryDir copy;
    const QString file = QDir(folder).filePath(HistoryStore::fileName());
    EXPECT_TRUE(QFile::copy(file, QDir(copy.path()).filePath(HistoryStore::fileName())));
    return countIn(copy.path());
}

// One step of a script: which calculator, and what it does.
struct Step {
    char who; // 'A', 'B', 'C'; '-' for a look from outside
    // "start", "window", "press N", "pressing N", "pressed", "quit"; from outside, "count N":
    // another program reads the history and finds N presses.
    const char* what;
};

struct Script {
    const char* name;
    QList<Step> steps;
    int presses; // the presses recorded in all

    friend void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }
};

const Script kScripts[] = {
    // The window's reader opened beside the recorder, another calculator comes and goes: it
    // must not take the file for unused.
    {"WindowOpenThenAnotherQuits",
     {{'A', "start"},
      {'A', "window"},
      {'B', "start"},
      {'B', "quit"},
      {'A', "press 20"},
      {'-', "count 20"},
      {'A', "quit"}},
     20},
    {"ThreeInAnyOrder",
     {{'A', "start"},
      {'A', "window"},
      {'B', "start"},
      {'B', "window"},
      {'C', "start"},
      {'C', "press 5"},
      {'C', "quit"},
      {'B', "press 10"},
      {'A', "press 10"},
      {'B', "quit"},
      {'A', "press 10"},
      {'-', "count 35"},
      {'A', "quit"}},
     35},
    {"AnotherQuitsWhileOneWrites",
     {{'A', "start"},
      {'A', "window"},
      {'B', "start"},
      {'B', "window"},
      {'A', "pressing 300"},
      {'B', "quit"},
      {'A', "pressed"},
      {'-', "count 300"},
      {'A', "quit"}},
     300},
};

class SharedHistoryTest : public ::testing::TestWithParam<Script> {};

TEST_P(SharedHistoryTest, KeepsEveryPress) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QMap<char, std::shared_ptr<Calculator>> running;
    QList<qint64> ids;
    for (const Step& step : GetParam().steps) {
        const QStringList words = QString::fromUtf8(step.what).split(QLatin1Char(' '));
        if (words[0] == QLatin1String("count")) {
            EXPECT_EQ(countIn(folder.path()), words[1].toInt());
            continue;
        }
        if (words[0] == QLatin1String("start")) {
            running[step.who] = std::make_shared<Calculator>(folder.path());
            continue;
        }
        Calculator& calculator = *running[step.who];
        if (words[0] == QLatin1String("window"))
            calculator.openWindow();
        else if (words[0] == QLatin1String("press"))
            calculator.press(words[1].toInt());
        else if (words[0] == QLatin1String("pressing"))
            calculator.startPressing(words[1].toInt());
        else if (words[0] == QLatin1String("pressed"))
            calculator.finishPressing();
        else if (words[0] == QLatin1String("quit")) {
            calculator.quit();
            ids += calculator.ids();
        }
        ASSERT_FALSE(::testing::Test::HasFailure()) << step.who << ' ' << step.what;
    }
    EXPECT_EQ(ids.size(), GetParam().presses);
    EXPECT_EQ(QSet<qint64>(ids.cbegin(), ids.cend()).size(), GetParam().presses);
    // Everyone has quit: the file alone holds every press, and the journal is gone or empty.
    EXPECT_EQ(countInTheFileAlone(folder.path()), GetParam().presses);
    EXPECT_EQ(QFileInfo(QDir(folder.path()).filePath(HistoryStore::fileName() + "-wal")).size(), 0);
    HistoryStore store(folder.path());
    ASSERT_TRUE(store.openForReading().problem.isEmpty());
    for (qint64 id : ids)
        EXPECT_TRUE(store.entry(id).has_value()) << "press " << id << " lost";
}

INSTANTIATE_TEST_SUITE_P(Orders, SharedHistoryTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holds the history's write lock for ten seconds, longer than a write waits:
// the presses made meanwhile wait, in order, the recorder says how many, and all are written
// once the lock goes.
TEST(LockedHistory, PressesWaitAndAreWrittenInOrder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    HistoryRecorder recorder(folder.path());
    QObject context;
    QList<PressEntry> recorded;
    QList<int> waiting;
    bool opened = false;
    QObject::connect(&recorder, &HistoryRecorder::opened, &context,
                     [&](const HistoryStatus&) { opened = true; });
    QObject::connect(&recorder, &HistoryRecorder::recorded, &context,
                     [&](const PressEntry& entry) { recorded.append(entry); });
    QObject::connect(&recorder, &HistoryRecorder::waitingChanged, &context,
                     [&](int count) { waiting.append(count); });
    recorder.open();
    recorder.record(EqualSeriesPress("0", "10", "1000", " 8.144"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened && recorded.size() == 1; }, kWaitMs));

    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(),
                 {notebook_child::kHoldLock, folder.path(), QStringLiteral("10000")});
    ASSERT_TRUE(holder.waitForReadyRead(kWaitMs)) << holder.readAllStandardError().toStdString();
    ASSERT_EQ(holder.readAllStandardOutput(), "holding\n");
    for (int i = 1; i <= 8; ++i)
        recorder.record(
            EqualSeriesPress(QByteArray::number(i).constData(), "10", "1000", " 8.144"));
    // The first write fails once its wait is over; the eight then wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.waiting() == 8; }, kWaitMs));
    EXPECT_EQ(recorder.unsettled(), 8);
    EXPECT_EQ(recorded.size(), 1);
    EXPECT_FALSE(recorder.status().problem.isEmpty());

    ASSERT_TRUE(holder.waitForFinished(kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.size() == 9; }, kWaitMs));
    EXPECT_EQ(recorder.waiting(), 0);
    EXPECT_EQ(recorder.unsettled(), 0);
    EXPECT_EQ(waiting.constLast(), 0);
    EXPECT_TRUE(recorder.status().writable);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(recorded[i].inputs[0].typed, QString::number(i));
        EXPECT_GT(recorded[i].id, recorded[i - 1].id);
    }
}

// Presses that wait when the person quits and says to give them up are dropped at once,
// counted, and the quitting does not wait for the lock.
TEST(LockedHistory, DiscardedPressesAreGivenUp) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        HistoryStore store(folder.path());
        ASSERT_TRUE(store.open().writable);
    }
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(),
                 {notebook_child::kHoldLock, folder.path(), QStringLiteral("30000")});
    ASSERT_TRUE(holder.waitForReadyRead(kWaitMs));
    {
        auto recorder = std::make_unique<HistoryRecorder>(folder.path());
        recorder->open();
        for (int i = 0; i < 3; ++i)
            recorder->record(EqualSeriesPress("1", "10", "1000", " 8.144"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->waiting() == 3; }, kWaitMs));
        EXPECT_EQ(recorder->discardWaiting(), 3);
        recorder.reset(); // returns long before the holder lets go
        EXPECT_EQ(holder.state(), QProcess::Running);
    }
    holder.kill();
    holder.waitForFinished(kWaitMs);
    EXPECT_EQ(countIn(folder.path()), 0);
}

} // namespace
