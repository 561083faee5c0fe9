// The stepwise searches, literal evaluation against production, side by side. Each
// production benchmark also reports how many times faster it is than its literal twin
// ("x_literal"), measured in the same run.
#include "bench/RunBenchmarks.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/reference/LiteralSeries.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using Search = std::function<calc::Outcome()>;

// One search in two forms, run on the same arguments. `met` is checked against `production().ok()`
// after timing. A case that leaves the flag out expects the production search to find nothing.
struct Case {
    std::string name;
    Search literal;
    Search production;
    bool met = false; // the search meets its target; otherwise it finds nothing
};

// Wall time of `calls` runs, divided by `calls`; for example, 20 runs taking 0.04 s give 0.002 s
// each. `DoNotOptimize` keeps each outcome, so the calls cannot be dropped. `calls` must not be
// zero.
double secondsPerCall(const Search& search, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        benchmark::DoNotOptimize(search());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

// Twenty growing amounts: 100, 200, … 2000.
std::vector<float> unequalAmounts() {
    std::vector<float> amounts;
    for (int i = 1; i <= 20; ++i)
        amounts.push_back(static_cast<float>(100 * i));
    return amounts;
}

std::vector<Case> cases() {
    using namespace calc;
    // Lambdas capture `amounts` by copy, so each closure keeps its own vector after `cases()`
    // returns. The `[&]` inside the literal search refers to that copy.
    const std::vector<float> amounts = unequalAmounts();
    return {
        {"EqualFromPresent/n=32766/unmet",
         [] { return literal::EqualSeriesRateFromPresentValue(32766, 100.0f, 0.5f); },
         [] { return EqualSeriesRateFromPresentValue(32766, 100.0f, 0.5f).outcome; }},
        {"EqualFromPresent/n=32766/met_near_1pct",
         [] { return literal::EqualSeriesRateFromPresentValue(32766, 100.0f, 9000.0f); },
         [] { return EqualSeriesRateFromPresentValue(32766, 100.0f, 9000.0f).outcome; }, true},
        {"EqualFromPresent/n=360/unmet",
         [] { return literal::EqualSeriesRateFromPresentValue(360, 100.0f, 0.5f); },
         [] { return EqualSeriesRateFromPresentValue(360, 100.0f, 0.5f).outcome; }},
        {"EqualFromFuture/n=32766",
         [] { return literal::EqualSeriesRateFromFutureValue(32766, 100.0f, 1e7f); },
         [] { return EqualSeriesRateFromFutureValue(32766, 100.0f, 1e7f).outcome; }},
        {"UnequalFromPresent/n=20/unmet",
         [amounts] {
             // The literal search steps k from 1, evaluating the present value of the amounts at
             // each k. It stops by the `AtMost` test against 0.5.
             return literal::StepSearch(1, 0.5f, StopTest::AtMost, [&](std::int16_t k) {
                 return UnequalSeriesPresentValueAt(k, amounts);
             });
         },
         [amounts] { return UnequalSeriesRateFromPresentValue(amounts, 0.5f).outcome; }},
        {"PeriodsFromPresent/10000_steps",
         [] { return literal::SeriesPeriodsFromPresentValue(10.0, 100.0, 1000.0); },
         [] { return SeriesPeriodsFromPresentValue(10.0, 100.0, 1000.0).outcome; }},
    };
}

// The production search, timed; the literal one once, for the table of how much faster the
// production one is (Ratio/…), which takes seconds and is left out of the quick run.
void registerCases() {
    // Each case registers three benchmarks. Each one copies `c`, because the lambdas run after
    // this loop has ended.
    for (const Case& c : cases()) {
        benchmark::RegisterBenchmark(("Production/" + c.name).c_str(), [c](benchmark::State&
                                                                               state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(c.production());
            // An extra call outside the timed loop checks the outcome. A mismatch with `met` marks
            // the benchmark as an error.
            if (c.production().ok() != c.met)
                state.SkipWithError("the search met what it should not, or not what it should");
        })->Unit(benchmark::kMillisecond);
        // Literal searches are timed on a single iteration only, since each can take seconds.
        benchmark::RegisterBenchmark(("Literal/" + c.name).c_str(),
                                     [c](benchmark::State& state) {
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(c.literal());
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        // One literal call against the average of 20 production calls. For example, 2.0 s against
        // 0.004 s gives an `x_literal` of 500.
        benchmark::RegisterBenchmark(("Ratio/" + c.name).c_str(), [c](benchmark::State& state) {
            for (auto _ : state) {
                const double literal = secondsPerCall(c.literal, 1);
                const double fast = secondsPerCall(c.production, 20);
                state.counters["x_literal"] = literal / fast;
            }
        })->Iterations(1);
    }
}

} // namespace

// All cases are registered before the run, so the benchmark's command-line filters can choose
// among them.
int main(int argc, char** argv) {
    registerCases();
    return RunBenchmarks(argc, argv);
}
