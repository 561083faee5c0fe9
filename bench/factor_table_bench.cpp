// The factor table window offscreen: opening the largest table, 1000 rates by 1000 periods,
// up to its first paint, and scrolling it a page at a time with each page painted; the
// textbook's 30 by 50 for comparison, and the exports of the whole table. Below them the
// digits themselves: one cell computed by itself, as the window does, and a row of a
// thousand from the row before, as the exports do.
#include "bench/RunBenchmarks.h"
#include "table/FactorDigits.h"
#include "table/FactorTableWindow.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const FactorTableSettings kLargest{
    calc::FactorKind::AnnuityPresent, {100, 100, 100000}, {1, 1, 1000}, 4};
const FactorTableSettings kTextbook{
    calc::FactorKind::AnnuityPresent, {100, 100, 3000}, {1, 1, 50}, 4};
// Ten decimals, and from 10^15 on exponent form: (F/P, 1000%, 1000) is 2.4699329180e+1041.
const FactorTableSettings kLargestTenDecimals{
    calc::FactorKind::SingleSumFuture, {100, 100, 100000}, {1, 1, 1000}, 10};
// A long table printed: 100 rates by 1000 periods to ten decimals, 100,000 cells.
const FactorTableSettings kLongTenDecimals{
    calc::FactorKind::AnnuityFuture, {100, 100, 10000}, {1, 1, 1000}, 10};

// Counts the paints a widget receives.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// From show() until the table's viewport has painted once.
void Open(benchmark::State& state, const FactorTableSettings& settings) {
    for (auto _ : state) {
        auto owner = std::make_unique<QWidget>();
        FactorTableWindow* table = FactorTableWindow::Of(owner.get());
        table->applySettings(settings);
        PaintCount count(table->view()->viewport());
        table->show();
        for (int round = 0; count.paints == 0 && round < 1000; ++round)
            QApplication::processEvents();
        if (count.paints == 0) {
            state.SkipWithError("the table never painted");
            return;
        }
        state.PauseTiming();
        owner.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// One page further along a scroll bar (back to the start at the end), then the paint.
void ScrollByPages(benchmark::State& state, Qt::Orientation orientation) {
    QWidget owner;
    FactorTableWindow* table = FactorTableWindow::Of(&owner);
    table->applySettings(kLargest);
    table->show();
    QApplication::processEvents();
    QTableView* view = table->view();
    QScrollBar* bar =
        orientation == Qt::Vertical ? view->verticalScrollBar() : view->horizontalScrollBar();
    PaintCount count(view->viewport());
    for (auto _ : state) {
        if (bar->value() == bar->maximum())
            bar->setValue(0);
        else
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        view->viewport()->repaint();
    }
    state.counters["pages"] = static_cast<double>(bar->maximum()) / bar->pageStep();
    state.counters["paints"] = benchmark::Counter(count.paints, benchmark::Counter::kAvgIterations);
}

void Export(benchmark::State& state, const FactorTableSettings& settings, bool pdf) {
    QWidget owner;
    FactorTableWindow* table = FactorTableWindow::Of(&owner);
    table->applySettings(settings);
    QTemporaryDir dir;
    const QString path = dir.filePath(pdf ? "table.pdf" : "table.csv");
    for (auto _ : state)
        if (!(pdf ? table->exportPdf(path) : table->exportCsv(path)))
            state.SkipWithError("the file was not written");
}

// (F/A, 3%, 951) to ten decimals, computed by itself as the window computes a cell.
void CellDigits(benchmark::State& state) {
    for (auto _ : state)
        if (FactorDigits(calc::FactorKind::AnnuityFuture, 300, 951, 10) !=
            "53836825028382.1415200942")
            state.SkipWithError("(F/A, 3%, 951) came out wrong");
}

// Rows of 1000 rates, each from the row before, as the exports compute them.
void RowDigits(benchmark::State& state) {
    std::vector<int> rates;
    for (int rate = 100; rate <= 100000; rate += 100)
        rates.push_back(rate);
    FactorRowDigits rows(calc::FactorKind::AnnuityFuture, rates, 951, 1, 10);
    if (rows.next()[2] != "53836825028382.1415200942")
        state.SkipWithError("(F/A, 3%, 951) came out wrong");
    for (auto _ : state)
        benchmark::DoNotOptimize(rows.next());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rates.size()));
}

// The offscreen platform warns that it cannot raise a window; those lines would bury the
// results.
void WithoutPlatformWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + '\n'), stderr);
}

} // namespace

BENCHMARK_CAPTURE(Open, 1000x1000, kLargest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, textbook_30x50, kTextbook)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollByPages, down_1000x1000, Qt::Vertical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollByPages, right_1000x1000, Qt::Horizontal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, 1000x1000_ten_decimals, kLargestTenDecimals)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, csv_1000x1000, kLargest, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, csv_1000x1000_ten_decimals, kLargestTenDecimals, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, pdf_textbook_30x50, kTextbook, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, pdf_100x1000_ten_decimals, kLongTenDecimals, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CellDigits)->Unit(benchmark::kMicrosecond);
BENCHMARK(RowDigits)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(WithoutPlatformWarnings);
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
