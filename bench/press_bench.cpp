// Presses of the real window, offscreen, driven by object name: a press on a field that
// holds a pasted megabyte, the slowest press of each calculator group, and the presses whose
// exact solutions take longest. The time of a press includes reading the fields, computing,
// writing the result and opening and closing any box it shows, all on the user-interface
// thread; the exact solution runs on the thread pool and is not part of it. Each press is
// timed again with the working window open, and the arrival of its exact solution apart;
// with the working window open while a slow exact solution runs on the solutions' pool, each
// press and the window's repaint after it, press by press, for their median, 90th and 99th
// percentiles and the longest; the quickest and the longest press again in a window that
// records its history, and the start of a window with and without its history.
#include "app/MainWindow.h"
#include "app/PressHistory.h"
#include "bench/ModalCloser.h"
#include "bench/RunBenchmarks.h"
#include "calc/ExactCompletion.h"
#include "calc/SeriesRate.h"
#include "common/PressCatalogue.h"
#include "names/CoefficientPageNames.h"
#include "names/MainWindowNames.h"
#include "names/PeriodPageNames.h"
#include "names/RatePageNames.h"
#include "names/WorkingWindowNames.h"
#include "tests/support/TypedDecimal.h"
#include "working/ExactPool.h"
#include "working/WorkingWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <semaphore>
#include <string>
#include <utility>
#include <vector>

namespace {

// One press: the option to select, the texts to set, the period list's item, the answer to
// every amount prompt, and the button; its page is its row's in the catalogue of presses. The
// benchmark is named for the group and the case, then the button.
struct PressCase {
    std::string name;
    QString option;
    std::vector<std::pair<QString, QString>> texts;
    int listIndex = -1;
    QStringList answers = {QStringLiteral("0")};
    QString button;
};

// Twenty amounts of sixty digits from 1E-38 to 1E+38, signs mixed, all that single
// precision holds: one of the slowest exact solutions, which must still not hold up the press.
QStringList sixtyDigitAmounts() {
    QStringList amounts;
    for (int k = 0; k < 20; ++k) {
        QString digits = QStringLiteral("1");
        for (int j = 0; j < 59; ++j)
            digits += QChar('0' + (j * 7 + k) % 10);
        amounts << (k % 3 == 1 ? QStringLiteral("-") : QString()) + digits.left(1) +
                       QLatin1Char('.') + digits.mid(1) + QStringLiteral("e%1").arg(-38 + 4 * k);
    }
    return amounts;
}

QString pasted() {
    return QStringLiteral("12") + QString(1 << 20, QLatin1Char('5'));
}

// Each group's slowest press. The factor, conversion and single-sum groups compute one
// closed formula, so any press stands for them; the searching groups run their longest
// search: every one of the 10000 steps, over the most terms a step can have. Of the two
// buttons of each searching group, the one from the present value measured the slower.
std::vector<PressCase> cases() {
    return {
        {"MegabytePaste",
         {},
         {{single_sum_rate::kFutureValue, pasted()},
          {single_sum_rate::kPresentValue, "100"},
          {single_sum_rate::kPeriods, "10"}},
         -1,
         {},
         single_sum_rate::kCompute},
        {"SingleSumFactors",
         single_sum_factors::kCompound,
         {{single_sum_factors::kRate, "10"}, {single_sum_factors::kPeriods, "10"}},
         -1,
         {},
         single_sum_factors::kFutureFactor},
        {"AnnuityFactors/deferred",
         annuity_factors::kDeferred,
         {{annuity_factors::kRate, "10"},
          {annuity_factors::kPeriods, "10"},
          {annuity_factors::kDeferredPeriods, "3"}},
         -1,
         {},
         annuity_factors::kPresentFactor},
        {"ContinuousFactors",
         {},
         {{continuous_factors::kRate, "0.1"}, {continuous_factors::kPeriods, "10"}},
         -1,
         {},
         continuous_factors::kFutureFactor},
        {"RateConversion",
         {},
         {{rate_conversion::kEffectiveRate, "12.6825"}, {rate_conversion::kPeriodsPerYear, "12"}},
         -1,
         {},
         rate_conversion::kComputeNominal},
        {"SingleSumRate",
         {},
         {{single_sum_rate::kFutureValue, "200"},
          {single_sum_rate::kPresentValue, "100"},
          {single_sum_rate::kPeriods, "10"}},
         -1,
         {},
         single_sum_rate::kCompute},
        // 32766 periods, the most a count allows, and a present value no step comes down to.
        {"EqualSeriesRate/n=32766/unmet",
         series_rate::kEqual,
         {{equal_series_rate::kAmount, "100"},
          {equal_series_rate::kPeriods, "32766"},
          {equal_series_rate::kPresentValue, "0.5"}},
         -1,
         {},
         equal_series_rate::kFromPresentValue},
        // Twenty prompted amounts and a present value no step comes down to.
        {"UnequalSeriesRate/n=20/unmet",
         series_rate::kUnequal,
         {{unequal_series_rate::kPresentValue, "0.5"}},
         19,
         {QStringLiteral("100")},
         unequal_series_rate::kFromPresentValue},
        // The inputs whose exact solutions take longest: the press only starts them.
        {"EqualSeriesRate/n=5000/target_1",
         series_rate::kEqual,
         {{equal_series_rate::kAmount, "100"},
          {equal_series_rate::kPeriods, "5000"},
          {equal_series_rate::kPresentValue, "1"}},
         -1,
         {},
         equal_series_rate::kFromPresentValue},
        {"EqualSeriesRate/n=360/target_1e-45",
         series_rate::kEqual,
         {{equal_series_rate::kAmount, "1"},
          {equal_series_rate::kPeriods, "360"},
          {equal_series_rate::kPresentValue, "1e-45"}},
         -1,
         {},
         equal_series_rate::kFromPresentValue},
        {"UnequalSeriesRate/n=20/sixty_digits",
         series_rate::kUnequal,
         {{unequal_series_rate::kPresentValue, "1e38"}},
         19,
         sixtyDigitAmounts(),
         unequal_series_rate::kFromPresentValue},
        {"EqualSeriesRate/n=32766/mortgage",
         series_rate::kEqual,
         {{equal_series_rate::kAmount, "600"},
          {equal_series_rate::kPeriods, "32766"},
          {equal_series_rate::kPresentValue, "60000"}},
         -1,
         {},
         equal_series_rate::kFromPresentValue},
        {"SingleSumPeriods",
         {},
         {{single_sum_periods::kFutureValue, "200"},
          {single_sum_periods::kPresentValue, "100"},
          {single_sum_periods::kRate, "10"}},
         -1,
         {},
         single_sum_periods::kCompute},
        // Present values that stay below the target up to the last step.
        {"SeriesPeriods/10000_steps",
         {},
         {{series_periods::kPresentValue, "1000"},
          {series_periods::kRate, "10"},
          {series_periods::kAmount, "100"}},
         -1,
         {},
         series_periods::kFromPresentValue},
    };
}

MainWindow* window = nullptr;
MainWindow* plainWindow = nullptr;
MainWindow* recordingWindow = nullptr; // records its presses in a temporary folder

// Sets the window up for the press, with no working window open that a case before left;
// returns what is missing, or an empty string.
std::string prepare(const PressCase& c) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<WorkingWindow*>(top))
            top->close();
    QApplication::processEvents();
    auto* bar = window->findChild<QTabBar*>(main_window::kTabStrip);
    if (!bar)
        return std::string("no tab strip ") + main_window::kTabStrip;
    // The page of the button's row in the catalogue of presses.
    const press::Row* row = press::RowNamed(c.button, c.option);
    if (!row)
        return "no press " + c.button.toStdString() + " in the catalogue";
    QStringList pages;
    for (const press::Row& each : press::Catalogue())
        if (!pages.contains(QString::fromUtf8(each.page)))
            pages << QString::fromUtf8(each.page);
    bar->setCurrentIndex(static_cast<int>(pages.indexOf(QString::fromUtf8(row->page))) + 1);
    if (!c.option.isEmpty()) {
        auto* option = window->findChild<QRadioButton*>(c.option);
        if (!option)
            return "no option " + c.option.toStdString();
        option->click();
    }
    for (const auto& [name, text] : c.texts) {
        auto* field = window->findChild<QLineEdit*>(name);
        if (!field)
            return "no field " + name.toStdString();
        field->setText(text);
    }
    if (c.listIndex >= 0) {
        auto* list = window->findChild<QComboBox*>(unequal_series_rate::kPeriods);
        if (!list)
            return std::string("no list ") + unequal_series_rate::kPeriods;
        list->setCurrentIndex(c.listIndex);
    }
    auto* button = window->findChild<QAbstractButton*>(c.button);
    if (!button || !button->isEnabled())
        return "no enabled button " + c.button.toStdString();
    return {};
}

void pressOnce(benchmark::State& state, const PressCase& c) {
    if (const std::string missing = prepare(c); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    auto* button = window->findChild<QAbstractButton*>(c.button);
    ModalCloser closer(c.answers);
    for (auto _ : state)
        button->click();
    // How many presses ended in a message rather than a result, as a check on the inputs.
    state.counters["messages"] =
        benchmark::Counter(closer.messages(), benchmark::Counter::kAvgIterations);
    state.SetLabel(closer.lastMessage().isEmpty() ? std::string("result")
                                                  : closer.lastMessage().toStdString());
}

// Opens the working window on the group of the case's button, as F2 does there.
bool openWorking(const PressCase& c) {
    auto* button = window->findChild<QAbstractButton*>(c.button);
    auto* action = button ? button->parentWidget()->findChild<QAction*>(working_window::kShowAction,
                                                                        Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (!action)
        return false;
    action->trigger();
    QApplication::processEvents();
    return true;
}

// A press with the working window open and following: the window's own update at the press
// is part of it.
void pressWithWorkingOpen(benchmark::State& state, const PressCase& c) {
    if (const std::string missing = prepare(c); !missing.empty() || !openWorking(c)) {
        state.SkipWithError(missing.empty() ? "no working action" : missing.c_str());
        return;
    }
    auto* button = window->findChild<QAbstractButton*>(c.button);
    ModalCloser closer(c.answers);
    for (auto _ : state)
        button->click();
    ExactSolutionPool()->waitForDone();
    QApplication::processEvents();
}

// Twenty amounts of sixty digits from 1E-400 to 1E+18, signs mixed, against 1E+38: of what the
// fields take, about the slowest exact solution, half a second and more.
calc::Working SlowestWorking() {
    std::vector<calc::Typed<float>> amounts;
    for (int k = 0; k < 20; ++k) {
        std::string digits;
        for (int j = 0; j < 59; ++j)
            digits += static_cast<char>('0' + (j * 7 + k) % 10);
        const std::string text =
            (k % 3 == 1 ? "-1." : "1.") + digits + "e" + std::to_string(-400 + 22 * k);
        amounts.push_back({std::strtof(text.c_str(), nullptr), TypedDecimal(text)});
    }
    return calc::UnequalSeriesRateFromPresentValue(amounts, {1e38f, TypedDecimal("1e38")}).working;
}

// While alive, one slow exact solution runs on the solutions' pool, solved again each time it
// ends, as a history replay or another group's press leaves one running.
class SlowSolutionRunning {
  public:
    SlowSolutionRunning() {
        ExactSolutionPool()->start([this, slowest = SlowestWorking()] {
            GiveWayOnThisThread();
            while (!stop_.load()) {
                calc::Working working = slowest;
                try {
                    calc::CompleteExactly(working, calc::Stop(&stop_));
                } catch (const calc::Stopped&) {
                }
            }
            ended_.release();
        });
    }
    ~SlowSolutionRunning() {
        stop_.store(true);
        ended_.acquire();
    }

  private:
    std::atomic<bool> stop_{false};
    std::binary_semaphore ended_{0};
};

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The q-quantile of the samples, the nearest rank.
double Quantile(std::vector<double> samples, double q) {
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

// A press with the working window open, while a slow exact solution runs on the pool or
// while nothing else runs: the press and the window's update, painted, as the user waits for
// them, one by one.
void pressOneByOne(benchmark::State& state, const PressCase& c, bool solving) {
    if (const std::string missing = prepare(c); !missing.empty() || !openWorking(c)) {
        state.SkipWithError(missing.empty() ? "no working action" : missing.c_str());
        return;
    }
    auto* button = window->findChild<QAbstractButton*>(c.button);
    std::vector<double> milliseconds, cpuMilliseconds;
    {
        std::optional<SlowSolutionRunning> slow;
        if (solving)
            slow.emplace();
        ModalCloser closer(c.answers);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMilliseconds();
            button->click();
            QApplication::processEvents();
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            cpuMilliseconds.push_back(ThreadCpuMilliseconds() - cpuStart);
        }
    }
    ExactSolutionPool()->waitForDone();
    QApplication::processEvents();
    state.counters["p50_ms"] = Quantile(milliseconds, 0.5);
    state.counters["p90_ms"] = Quantile(milliseconds, 0.9);
    state.counters["p99_ms"] = Quantile(milliseconds, 0.99);
    state.counters["max_ms"] = Quantile(milliseconds, 1.0);
    // The user-interface thread's own time: the same without what other programs took.
    state.counters["p99_cpu_ms"] = Quantile(cpuMilliseconds, 0.99);
}

// What the user interface does when an exact solution arrives: the mark of a doubtful answer
// and the working window's update in place. Only that is timed, not the press or the solving.
void exactArrives(benchmark::State& state, const PressCase& c) {
    if (const std::string missing = prepare(c); !missing.empty() || !openWorking(c)) {
        state.SkipWithError(missing.empty() ? "no working action" : missing.c_str());
        return;
    }
    auto* button = window->findChild<QAbstractButton*>(c.button);
    ModalCloser closer(c.answers);
    for (auto _ : state) {
        state.PauseTiming();
        button->click();
        ExactSolutionPool()->waitForDone();
        state.ResumeTiming();
        QApplication::processEvents();
    }
}

// A press in the window that records its history: the entry's making and queueing are the
// press's part; the writing runs on the recorder's thread.
void pressRecorded(benchmark::State& state, const PressCase& c) {
    window = recordingWindow;
    pressOnce(state, c);
    window = plainWindow;
}

// A window made and shown, with its history or without: the history opens on its own
// thread once the event loop runs, so only making the recorder is part of the start.
void startUp(benchmark::State& state, bool withHistory) {
    QTemporaryDir folder;
    for (auto _ : state) {
        MainWindow started;
        started.show();
        if (withHistory)
            new PressHistory(&started, folder.path());
        QApplication::processEvents();
    }
}

// The offscreen platform warns about every box it opens; those lines would bury the table.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints")))
        return;
    std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().append('\n').constData(),
               stderr);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietOffscreenWarnings);
    QApplication app(argc, argv);
    auto owned = std::make_unique<MainWindow>();
    window = plainWindow = owned.get();
    window->show();
    QTemporaryDir historyFolder;
    auto recording = std::make_unique<MainWindow>();
    recordingWindow = recording.get();
    new PressHistory(recordingWindow, historyFolder.path());
    recordingWindow->show();
    QApplication::processEvents();

    for (const PressCase& c : cases()) {
        const std::string name = c.name + '/' + c.button.toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [c](benchmark::State& state) {
            pressOnce(state, c);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("WorkingWindowOpen/" + name).c_str(),
            [c](benchmark::State& state) { pressWithWorkingOpen(state, c); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ExactArrives/" + name).c_str(),
                                     [c](benchmark::State& state) { exactArrives(state, c); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("PressByPress/" + name).c_str(),
            [c](benchmark::State& state) { pressOneByOne(state, c, false); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("WhileSolving/" + name).c_str(),
            [c](benchmark::State& state) { pressOneByOne(state, c, true); })
            ->Unit(benchmark::kMillisecond);
    }
    for (const PressCase& c : cases())
        if (c.name == "SingleSumFactors" || c.name == "UnequalSeriesRate/n=20/unmet")
            benchmark::RegisterBenchmark(
                ("Recorded/" + c.name + '/' + c.button.toStdString()).c_str(),
                [c](benchmark::State& state) { pressRecorded(state, c); })
                ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartUp/window", [](benchmark::State& state) {
        startUp(state, false);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartUp/window_and_history", [](benchmark::State& state) {
        startUp(state, true);
    })->Unit(benchmark::kMillisecond);
    return RunBenchmarks(argc, argv);
}
