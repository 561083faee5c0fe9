// The factor table window offscreen: opening the largest table, 1000 rates by 1000 periods,
// up to its first paint, and scrolling it a page at a time with each page painted; the
// textbook's 30 by 50 for comparison, and the exports of the whole table.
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

namespace {

const FactorTableSettings kLargest{
    calc::FactorKind::AnnuityPresent, {100, 100, 100000}, {1, 1, 1000}, 4};
const FactorTableSettings kTextbook{
    calc::FactorKind::AnnuityPresent, {100, 100, 3000}, {1, 1, 50}, 4};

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
BENCHMARK_CAPTURE(Export, csv_1000x1000, kLargest, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, pdf_textbook_30x50, kTextbook, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(WithoutPlatformWarnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
