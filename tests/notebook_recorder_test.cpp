// The recorder: every call returns at once, and the signals say, in order, what its thread
// did with the history file.
#include "notebook/HistoryRecorder.h"
#include "notebook/HistoryStore.h"
#include "tests/notebook_presses.h"
#include "tests/support/PrintQString.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An upper bound for each wait; qWaitFor returns as soon as its condition holds.
constexpr int kWaitMs = 30000;

// What the recorder reported, received on this thread.
struct Reports {
    // The receiver is context, which lives on the test thread, so the recorder's signals are
    // delivered here while qWaitFor processes events; when context is destroyed with Reports, the
    // connections break before the lambdas could touch freed lists.
    explicit Reports(HistoryRecorder& recorder) {
        QObject::connect(&recorder, &HistoryRecorder::opened, &context,
                         [this](const HistoryStatus& status) { opened.append(status); });
        QObject::connect(&recorder, &HistoryRecorder::recorded, &context,
                         [this](const PressEntry& entry) { recorded.append(entry); });
        QObject::connect(&recorder, &HistoryRecorder::removed, &context,
                         [this](qint64 id) { removed.append(id); });
        QObject::connect(&recorder, &HistoryRecorder::cleared, &context, [this] { ++cleared; });
        QObject::connect(&recorder, &HistoryRecorder::recordingSwitched, &context,
                         [this](bool on) { switched.append(on); });
    }

    QObject context;
    QList<HistoryStatus> opened;
    QList<PressEntry> recorded;
    QList<qint64> removed;
    int cleared = 0;
    QList<bool> switched;
};

TEST(HistoryRecorder, RecordsRemovesAndClearsInOrder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    HistoryRecorder recorder(folder.path());
    Reports reports(recorder);
    recorder.open();
    const QList<PressEntry> presses = {EqualSeriesPress("100", "10", "614.4567", " 10"),
                                       EqualSeriesPress("", "10", "1000", "", "请重新输入数据"),
                                       UnequalSeriesPress({"500", nullptr}, " 12.5")};
    for (const PressEntry& press : presses)
        recorder.record(press);
    // The three records are queued behind open; waiting for three signals also means the open has
    // been reported.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.recorded.size() == 3; }, kWaitMs));
    ASSERT_EQ(reports.opened.size(), 1);
    EXPECT_TRUE(reports.opened[0].writable);
    EXPECT_TRUE(recorder.status().writable);
    for (int i = 0; i < presses.size(); ++i) {
        PressEntry expected = presses[i];
        expected.id = reports.recorded[i].id;
        EXPECT_EQ(reports.recorded[i], expected);
        // Ids ascend in the order the presses were recorded.
        EXPECT_GT(expected.id, i == 0 ? 0 : reports.recorded[i - 1].id);
    }

    recorder.remove(reports.recorded[1].id);
    recorder.setRecordingOn(false);
    EXPECT_FALSE(recorder.recordingOn()); // at once, before the thread has stored it
    recorder.record(presses[0]);          // not even queued
    recorder.setRecordingOn(true);
    // Calls are handled in order, so once both switches are reported the earlier remove has been
    // handled too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.switched.size() == 2; }, kWaitMs));
    EXPECT_EQ(reports.switched, (QList<bool>{false, true}));
    EXPECT_EQ(reports.removed, QList<qint64>{reports.recorded[1].id});
    // The press made while recording was off produced no signal.
    EXPECT_EQ(reports.recorded.size(), 3);
    {
        HistoryStore reader(folder.path());
        ASSERT_TRUE(reader.openForReading().problem.isEmpty());
        // Three recorded, one removed.
        EXPECT_EQ(reader.count({}), 2);
    }

    recorder.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.cleared == 1; }, kWaitMs));
    HistoryStore reader(folder.path());
    reader.openForReading();
    EXPECT_EQ(reader.count({}), 0);
}

TEST(HistoryRecorder, SaysWhyWhenTheFolderCannotBeMade) {
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString file = QDir(parent.path()).filePath(QStringLiteral("a-file"));
    ASSERT_TRUE(WriteFileBytes(file, "not a folder"));
    // A folder beneath a regular file cannot be created.
    const QString folder = file + QStringLiteral("/orvanta");
    HistoryRecorder recorder(folder);
    Reports reports(recorder);
    recorder.open();
    recorder.record(EqualSeriesPress("1", "2", "3", " 4"));
    recorder.setRecordingOn(true);
    // Waiting for the last call queued means open and record have already been handled, so the
    // checks below see their final outcome.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.switched.size() == 1; }, kWaitMs));
    ASSERT_EQ(reports.opened.size(), 1);
    EXPECT_FALSE(reports.opened[0].writable);
    EXPECT_EQ(reports.opened[0].problem,
              QStringLiteral("历史记录无法写入：无法建立文件夹 %1").arg(folder));
    // The recorder's own status keeps the same problem text it reported.
    EXPECT_EQ(recorder.status().problem, reports.opened[0].problem);
    EXPECT_TRUE(reports.recorded.isEmpty());
}

} // namespace
