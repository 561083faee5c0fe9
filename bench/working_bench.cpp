// The slowest presses with and without their working recorded: the working adds the exact
// root, a few steps past the stop and the chart samples, and must not make a press slow.
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/Working.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace {

using Press = std::function<calc::Outcome(calc::Working*)>;

struct Case {
    std::string name;
    Press press;
};

std::vector<Case> Cases() {
    using namespace calc;
    std::vector<float> amounts;
    for (int i = 1; i <= 20; ++i)
        amounts.push_back(static_cast<float>(100 * i));
    std::vector<float> mixed = amounts;
    mixed[5] = -3000;
    mixed[12] = -5000;
    return {
        // Every step to the last, 32766 terms a step until the terms vanish.
        {"EqualFromPresent/n=32766/unmet",
         [](Working* w) { return EqualSeriesRateFromPresentValue(32766, 100.0f, 0.5f, w); }},
        // Met near the start, but the steps past it sum all 32766 growing terms.
        {"EqualFromFuture/n=32766",
         [](Working* w) { return EqualSeriesRateFromFutureValue(32766, 100.0f, 1e7f, w); }},
        {"UnequalFromPresent/n=20/unmet",
         [amounts](Working* w) { return UnequalSeriesRateFromPresentValue(amounts, 0.5f, w); }},
        // Signs that change more than once: the roots are counted over every step.
        {"UnequalFromPresent/n=20/signs_change",
         [mixed](Working* w) { return UnequalSeriesRateFromPresentValue(mixed, 100.0f, w); }},
        {"PeriodsFromPresent/10000_steps",
         [](Working* w) { return SeriesPeriodsFromPresentValue(10.0, 100.0, 1000.0, w); }},
    };
}

void RegisterCases() {
    for (const Case& c : Cases()) {
        benchmark::RegisterBenchmark(("Plain/" + c.name).c_str(), [c](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(c.press(nullptr));
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("WithWorking/" + c.name).c_str(),
                                     [c](benchmark::State& state) {
                                         for (auto _ : state) {
                                             calc::Working working;
                                             benchmark::DoNotOptimize(c.press(&working));
                                         }
                                     })
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    RegisterCases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
