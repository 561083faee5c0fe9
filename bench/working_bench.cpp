// The slowest presses with and without their working recorded: the working adds the exact
// solutions, a few steps past the stop and the chart samples, and must not make a press
// slow.
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/Working.h"
#include "tests/support/TypedDecimal.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Press = std::function<calc::Outcome(calc::Working*)>;

struct Case {
    std::string name;
    Press press;
};

// A value as the field reading gives it: held in single precision, typed in decimal.
calc::Typed<float> AsTyped(const char* text) {
    return {std::strtof(text, nullptr), TypedDecimal(text)};
}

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
        // Signs that change more than once: every real rate is counted and given.
        {"UnequalFromPresent/n=20/signs_change",
         [mixed](Working* w) { return UnequalSeriesRateFromPresentValue(mixed, 100.0f, w); }},
        // Amounts typed to the ends of single precision: the exact polynomial's whole
        // coefficients run to hundreds of digits.
        {"UnequalFromPresent/n=20/extreme_magnitudes",
         [](Working* w) {
             const char* typed[] = {"3.4E+38", "1E-45",  "0.1",   "123456.789", "-1E-20",
                                    "99",      "-32768", "1E+38", "88.8",       "1E-38"};
             std::vector<Typed<float>> extreme;
             for (int i = 0; i < 20; ++i)
                 extreme.push_back(AsTyped(typed[(i * 7) % 10]));
             return UnequalSeriesRateFromPresentValue(extreme, AsTyped("1E-45"), w);
         }},
        // A mortgage whose exact rate lies far below the reading.
        {"EqualFromPresent/n=360",
         [](Working* w) {
             return EqualSeriesRateFromPresentValue(360, AsTyped("600"), AsTyped("80000"), w);
         }},
        // No search: the count is beyond the counter, but the equation is solved.
        {"EqualFromPresent/n=32767/beyond_the_counter",
         [](Working* w) {
             return EqualSeriesRateFromPresentValue(32767, AsTyped("600"), AsTyped("60000"), w);
         }},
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
