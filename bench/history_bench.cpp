// The history with 100 000 presses in it: opening it and showing the newest page, searching
// it, the cost of recording a press to the UI thread (the recorder's queue) and to the
// recording thread (a synced transaction), and the history window opened on it and
// searched, offscreen.
#include "bench/RunBenchmarks.h"
#include "names/NotebookNames.h"
#include "notebook/HistoryRecorder.h"
#include "notebook/HistoryStore.h"
#include "notebook/SqliteConnection.h"
#include "notebook/widgets/HistoryModel.h"
#include "notebook/widgets/HistoryWindow.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kPresses = 100000;
constexpr int kPage = 50; // the presses the history window shows at once
// Typed in the oldest press only, with a comma for the point: searches for "7654321" and
// for "1," each find one press among all.
const QString kOldestAmount = QStringLiteral("7654321,5");

// A press of the equal series group, its amount and result varying with n.
PressEntry press(int n, const QString& amount) {
    PressEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.page = n % 3 == 0 ? QStringLiteral("求 期 间") : QStringLiteral("求 利 率");
    entry.group = n % 3 == 0 ? QStringLiteral("系列收付款项的期数·等额")
                             : QStringLiteral("系列收付款项的折现率·等额");
    entry.groupKey = QStringLiteral("Pic2Frm3Pic1Com2");
    entry.button = QStringLiteral("根据现值求利率");
    entry.inputs = {
        {QStringLiteral("Pic2Frm3Pic1Tex1"), QStringLiteral("每期的金额"), amount},
        {QStringLiteral("Pic2Frm3Pic1Tex2"), QStringLiteral("期   数"),
         QString::number(n % 360 + 1)},
        {QStringLiteral("Pic2Frm3Pic1Tex4"), QStringLiteral("现 值"), QString::number(80000 + n)}};
    entry.result = QStringLiteral(" .%1").arg(8625664 + n);
    if (n % 7 == 0)
        entry.message = QStringLiteral("请重新输入数据");
    return entry;
}

// A history of kPresses presses, made once: a thousand recorded as the program records
// them, the rest copies of those made by SQL in one transaction (a synced transaction per
// press would take minutes), so that the file, its indexes and its search index are those
// of a long-used history. Empty when it could not be made.
QString historyFolder() {
    static QTemporaryDir folder;
    static bool made = false;
    if (made)
        return folder.path();
    constexpr int kRecorded = 1000;
    {
        HistoryStore store(folder.path());
        if (!store.open().writable || store.record(press(0, kOldestAmount)) == 0)
            return {};
        for (int n = 1; n < kRecorded; ++n)
            if (store.record(press(n, QString::number(100 + n))) == 0)
                return {};
    }
    SqliteConnection file;
    if (!file.open(QDir(folder.path()).filePath(HistoryStore::fileName()),
                   SqliteConnection::Mode::ReadWrite, 5000))
        return {};
    WriteTransaction transaction(file);
    for (;;) {
        const int missing =
            kPresses - file.value(QStringLiteral("SELECT count(*) FROM press")).toInt();
        if (missing <= 0)
            break;
        // Copies of the recorded presses after the oldest, in order.
        if (!file.exec(
                QStringLiteral("INSERT INTO press (time, page, group_caption, group_key, button, "
                               "inputs, result, message, marks, search) SELECT time, page, "
                               "group_caption, group_key, button, inputs, result, message, marks, "
                               "search FROM press WHERE id BETWEEN 2 AND %1 ORDER BY id LIMIT %2")
                    .arg(kRecorded)
                    .arg(missing)))
            return {};
    }
    // The search index holds the copies too, as the recorder indexes each press it writes.
    if (!file.exec(QStringLiteral("INSERT INTO press_search (rowid, search) SELECT id, search "
                                  "FROM press WHERE id > %1")
                       .arg(kRecorded)) ||
        !transaction.commit())
        return {};
    made = true;
    return folder.path();
}

// Opening the history as the recorder does (quick_check included) and reading the newest
// page, or opening it for reading only, as the history window may.
void OpenAndShowNewestPage(benchmark::State& state, bool forRecording) {
    const QString folder = historyFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("the history could not be made");
        return;
    }
    for (auto _ : state) {
        HistoryStore store(folder);
        const HistoryStatus status = forRecording ? store.open() : store.openForReading();
        const QList<PressEntry> page = store.newest({}, kPage);
        if (!status.problem.isEmpty() || page.size() != kPage) {
            state.SkipWithError("the newest page was not read");
            return;
        }
    }
}

// One query of the window: a page of what a filter finds, and how many it finds.
void Search(benchmark::State& state, HistoryFilter filter, int expected) {
    const QString folder = historyFolder();
    HistoryStore store(folder);
    if (folder.isEmpty() || !store.openForReading().problem.isEmpty()) {
        state.SkipWithError("the history could not be opened");
        return;
    }
    for (auto _ : state) {
        const QList<PressEntry> page = store.newest(filter, kPage);
        const int found = store.count(filter);
        if (found != expected || page.size() != std::min(found, kPage)) {
            state.SkipWithError(("found " + std::to_string(found)).c_str());
            return;
        }
    }
}

// What a press costs the UI thread: HistoryRecorder::record, which queues the entry. The
// recorder writes the queue out before it goes.
void RecordOnUiThread(benchmark::State& state) {
    QTemporaryDir folder;
    HistoryRecorder recorder(folder.path());
    recorder.open();
    const PressEntry entry = press(1, QStringLiteral("600"));
    for (auto _ : state)
        recorder.record(entry);
    if (recorder.status().problem.size() > 0)
        state.SkipWithError("the history could not be written");
}

// What a press costs the recording thread: one synced transaction, into the long history.
void RecordOnRecordingThread(benchmark::State& state) {
    const QString folder = historyFolder();
    HistoryStore store(folder);
    if (folder.isEmpty() || !store.open().writable) {
        state.SkipWithError("the history could not be opened");
        return;
    }
    const PressEntry entry = press(1, QStringLiteral("600"));
    for (auto _ : state) {
        if (store.record(entry) == 0) {
            state.SkipWithError("the press was not recorded");
            return;
        }
    }
    // Takes the presses out again, so that every search still counts what it expects.
    for (const PressEntry& added : store.newest({}, static_cast<int>(state.iterations())))
        if (added.id > kPresses)
            store.remove(added.id);
}

// The presses typed 1098 as their amount: the 999th recorded (on "求 利 率") and its 99
// copies (the copies of the 999 presses after the oldest run 99 times, and then to the
// 100th press).
constexpr int kAmount1098 = 100;
// The presses on "求 期 间": the oldest and the recorded n with n % 3 == 0 after it (333),
// and their copies: 99 runs of them, and the 33 among presses 2 to 100.
constexpr int kOnPeriodsPage = 1 + 333 * 100 + 33;

// The window's list, painted as it would be shown.
void PaintList(HistoryWindow& window) {
    window.findChild<QTableView*>(QString::fromLatin1(history_window::kList))
        ->viewport()
        ->repaint();
}

// Waits until the window's count has come from its counting thread and is shown.
bool WaitForCount(HistoryWindow& window) {
    HistoryModel* model = window.model();
    if (!model->total()) {
        QEventLoop loop;
        QObject::connect(model, &HistoryModel::totalChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    window.findChild<QLabel*>(QString::fromLatin1(history_window::kCount))->repaint();
    return model->total().has_value();
}

// The history window opened on the long history: made, shown and painted with its first page
// (its own read-only store opened, the first page read), and with its count, which follows
// the first page a moment later from the window's counting thread.
void OpenHistoryWindow(benchmark::State& state, bool counted) {
    const QString folder = historyFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("the history could not be made");
        return;
    }
    HistoryRecorder recorder(folder); // not opened: the window only reads
    for (auto _ : state) {
        auto window = std::make_unique<HistoryWindow>(&recorder, folder);
        window->show();
        PaintList(*window);
        const bool shown = (!counted || WaitForCount(*window)) &&
                           window->model()->rowCount() == HistoryModel::kPageSize;
        // Closing the window waits for a count under way: not part of opening it.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the first page was not shown");
            return;
        }
    }
}

// A search typed into the window and Enter pressed, answered: the first page of what it
// finds listed and painted, and with its count, which follows from the counting thread.
// Between the searches (untimed) the window goes back to listing every press.
void SearchInWindow(benchmark::State& state, QString text, int expected, bool counted) {
    const QString folder = historyFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("the history could not be made");
        return;
    }
    HistoryRecorder recorder(folder);
    HistoryWindow window(&recorder, folder);
    window.show();
    WaitForCount(window);
    for (auto _ : state) {
        window.search(text);
        PaintList(window);
        if (counted)
            WaitForCount(window);
        const int listed = window.model()->rowCount();
        const std::optional<int> found = window.model()->total();
        state.PauseTiming();
        window.search(QString());
        WaitForCount(window);
        state.ResumeTiming();
        if (listed != std::min(expected, HistoryModel::kPageSize) ||
            (counted && found != expected)) {
            state.SkipWithError(("found " + std::to_string(found.value_or(-1))).c_str());
            return;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(OpenHistoryWindow, first_page_shown, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenHistoryWindow, count_shown, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchInWindow, rare_indexed_first_page, kOldestAmount, 1, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchInWindow, rare_indexed_counted, kOldestAmount, 1, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchInWindow, common_two_cjk_first_page, QStringLiteral("金额"), kPresses,
                  false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchInWindow, common_two_cjk_counted, QStringLiteral("金额"), kPresses, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchInWindow, rare_two_chars_first_page, QStringLiteral("1,"), 1, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchInWindow, rare_two_chars_counted, QStringLiteral("1,"), 1, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndShowNewestPage, for_recording, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndShowNewestPage, for_reading, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, rare_indexed, HistoryFilter{{}, {}, kOldestAmount}, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, common_two_cjk, HistoryFilter{{}, {}, QStringLiteral("金额")}, kPresses)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, rare_two_chars, HistoryFilter{{}, {}, QStringLiteral("1,")}, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, amount_on_page,
                  HistoryFilter{QStringLiteral("求 利 率"), {}, QStringLiteral("1098")},
                  kAmount1098)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, page_only, HistoryFilter{QStringLiteral("求 期 间"), {}, {}},
                  kOnPeriodsPage)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RecordOnUiThread)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecordOnRecordingThread)->Iterations(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The window is measured offscreen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
