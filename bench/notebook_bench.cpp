// The teacher's notebook, offscreen: the largest notebook a file may hold (notebook_limit)
// read off the user-interface thread and then shown; the selected problem's working rendered
// for the window (a press made again in a calculator never shown, its diagram and chart
// drawn); and a notebook of 30 problems exported as PDF, every problem rendered first.
#include "app/MainWindow.h"
#include "app/PressHistory.h"
#include "bench/ModalCloser.h"
#include "bench/RunBenchmarks.h"
#include "names/RatePageNames.h"
#include "notebook/NotebookFile.h"
#include "notebook/widgets/NotebookWindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The mortgage: 600 a month for 360 months against 80000, its rate found by a search.
PressEntry mortgage() {
    using namespace equal_series_rate;
    PressEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.page = QStringLiteral("求 利 率");
    entry.group = QStringLiteral("系列收付款项的折现率·等额");
    entry.groupKey = QString::fromLatin1(kFromPresentValue);
    entry.button = QStringLiteral("根据现值求利率");
    entry.inputs = {
        {QString::fromLatin1(kAmount), QStringLiteral("每期的金额"), QStringLiteral("600")},
        {QString::fromLatin1(kPeriods), QStringLiteral("期   数"), QStringLiteral("360")},
        {QString::fromLatin1(kPresentValue), QStringLiteral("现 值"), QStringLiteral("80000")}};
    entry.result = QStringLiteral(" .8625664");
    return entry;
}

Notebook notebookOf(int problems, int textCharacters) {
    Notebook notebook;
    for (int k = 0; k < problems; ++k)
        notebook.add(mortgage(), QString(textCharacters, QChar(0x9898)));
    return notebook;
}

// The largest notebook a file may hold, each 题目 2000 characters long, saved once.
QString largestNotebook() {
    static QTemporaryDir folder;
    static const QString path = [&] {
        const QString file =
            QDir(folder.path()).filePath(QStringLiteral("大作业.orvanta-notebook"));
        return SaveNotebook(notebookOf(notebook_limit::kProblems, 2000), file).isEmpty()
                   ? file
                   : QString();
    }();
    return path;
}

// What the reading thread does: the whole file read and checked.
void ReadLargestNotebook(benchmark::State& state) {
    const QString path = largestNotebook();
    for (auto _ : state) {
        const NotebookOpening opening = OpenNotebook(path);
        if (!opening.notebook) {
            state.SkipWithError(opening.refusal.toStdString().c_str());
            return;
        }
    }
}
BENCHMARK(ReadLargestNotebook)->Unit(benchmark::kMillisecond);

// What the user-interface thread does once it is read: the window shows it.
void ShowLargestNotebook(benchmark::State& state) {
    const NotebookOpening opening = OpenNotebook(largestNotebook());
    if (!opening.notebook) {
        state.SkipWithError("the notebook could not be read");
        return;
    }
    NotebookWindow window;
    window.show();
    for (auto _ : state) {
        window.showOpened(largestNotebook(), *opening.notebook);
        window.repaint();
    }
}
BENCHMARK(ShowLargestNotebook)->Unit(benchmark::kMillisecond);

// The calculator with its history in a folder of its own, as the program makes it.
struct Calculator {
    QTemporaryDir folder;
    MainWindow window;
    PressHistory* history = new PressHistory(&window, folder.path());
};

// The selected problem's working, as the notebook window asks for it.
void RenderSelectedWorking(benchmark::State& state) {
    Calculator calculator;
    const PressEntry entry = mortgage();
    for (auto _ : state)
        if (calculator.history->render(entry).html.isEmpty()) {
            state.SkipWithError("nothing rendered");
            return;
        }
}
BENCHMARK(RenderSelectedWorking)->Unit(benchmark::kMillisecond);

// An export of 30 problems, each rendered (with the progress dialog) and then written.
void ExportThirtyProblemsAsPdf(benchmark::State& state) {
    Calculator calculator;
    const ModalCloser closer;
    NotebookWindow* notebook = calculator.history->newNotebook();
    for (int k = 0; k < 30; ++k)
        notebook->addEntry(mortgage());
    const QString pdf = QDir(calculator.folder.path()).filePath(QStringLiteral("作业.pdf"));
    for (auto _ : state)
        if (!notebook->exportPdf(pdf).ok()) {
            state.SkipWithError("the PDF was not written");
            return;
        }
    // Seconds a problem, as the time is shown.
    state.counters["a problem"] = benchmark::Counter(
        30, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ExportThirtyProblemsAsPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
