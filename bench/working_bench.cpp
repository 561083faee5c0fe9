// The slowest presses, each with its working (a few steps past the stop and the chart
// samples), and the exact solutions that follow a press on another thread (CompleteExactly),
// the slowest inputs among them: their time is reported, not bounded.
#include "bench/RunBenchmarks.h"
#include "calc/ExactCompletion.h"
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

using Press = std::function<calc::Computed()>;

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
         [] { return EqualSeriesRateFromPresentValue(32766, 100.0f, 0.5f); }},
        // Met near the start, but the steps past it sum all 32766 growing terms.
        {"EqualFromFuture/n=32766",
         [] { return EqualSeriesRateFromFutureValue(32766, 100.0f, 1e7f); }},
        {"UnequalFromPresent/n=20/unmet",
         [amounts] { return UnequalSeriesRateFromPresentValue(amounts, 0.5f); }},
        // Signs that change more than once: every real rate is counted and given.
        {"UnequalFromPresent/n=20/signs_change",
         [mixed] { return UnequalSeriesRateFromPresentValue(mixed, 100.0f); }},
        // Amounts typed to the ends of single precision: the exact polynomial's whole
        // coefficients run to hundreds of digits.
        {"UnequalFromPresent/n=20/extreme_magnitudes",
         [] {
             const char* typed[] = {"3.4E+38", "1E-45",  "0.1",   "123456.789", "-1E-20",
                                    "99",      "-32768", "1E+38", "88.8",       "1E-38"};
             std::vector<Typed<float>> extreme;
             for (int i = 0; i < 20; ++i)
                 extreme.push_back(AsTyped(typed[(i * 7) % 10]));
             return UnequalSeriesRateFromPresentValue(extreme, AsTyped("1E-45"));
         }},
        // A mortgage whose exact rate lies far below the reading.
        {"EqualFromPresent/n=360",
         [] { return EqualSeriesRateFromPresentValue(360, AsTyped("600"), AsTyped("80000")); }},
        // No search: the count is beyond the counter, but the equation is solved.
        {"EqualFromPresent/n=32767/beyond_the_counter",
         [] { return EqualSeriesRateFromPresentValue(32767, AsTyped("600"), AsTyped("60000")); }},
        {"PeriodsFromPresent/10000_steps",
         [] { return SeriesPeriodsFromPresentValue(10.0, 100.0, 1000.0); }},
        // Answer 9999.999 %: the search runs to its last step.
        {"EqualFromPresent/n=5000/target_1",
         [] { return EqualSeriesRateFromPresentValue(5000, AsTyped("100"), AsTyped("1")); }},
        {"EqualFromPresent/n=360/target_1e-45",
         [] { return EqualSeriesRateFromPresentValue(360, AsTyped("1"), AsTyped("1e-45")); }},
        // Twenty amounts of sixty digits from 1E-400 to 1E+38, signs mixed.
        {"UnequalFromPresent/n=20/sixty_digits",
         [] {
             std::vector<Typed<float>> amounts;
             for (int k = 0; k < 20; ++k) {
                 std::string digits = "1";
                 for (int j = 0; j < 59; ++j)
                     digits += static_cast<char>('0' + (j * 7 + k) % 10);
                 const std::string text =
                     (k % 3 == 1 ? "-" : "") + digits + "e" + std::to_string(-400 + 22 * k);
                 amounts.push_back({std::strtof(text.c_str(), nullptr), TypedDecimal(text)});
             }
             return UnequalSeriesRateFromPresentValue(amounts, AsTyped("1e38"));
         }},
        // Two roots 10^−200 apart: u² − 3·10^−200 u = −2·10^−400 at u = 10^−200 and 2·10^−200.
        {"UnequalFromFuture/n=2/roots_1e-200_apart",
         [] {
             return UnequalSeriesRateFromFutureValue({AsTyped("1"), AsTyped("-3e-200")},
                                                     AsTyped("-2e-400"));
         }},
        {"EqualFromPresent/n=32766/mortgage",
         [] { return EqualSeriesRateFromPresentValue(32766, AsTyped("600"), AsTyped("60000")); }},
        // A rate of −300 %: whole numbers of periods only, (−2)^6 = 64.
        {"PeriodsFromFuture/rate_-300",
         [] {
             return SeriesPeriodsFromFutureValue({-300.0, TypedDecimal("-300")},
                                                 {1.0, TypedDecimal("1")},
                                                 {-21.0, TypedDecimal("-21")});
         }},
    };
}

void RegisterCases() {
    for (const Case& c : Cases()) {
        // The press as the window makes it: the outcome and its working, in one pass.
        benchmark::RegisterBenchmark(("Press/" + c.name).c_str(), [c](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(c.press());
        })->Unit(benchmark::kMillisecond);
        // The exact solution of the press, as the thread pool finds it after the press.
        benchmark::RegisterBenchmark(("ExactSolution/" + c.name).c_str(), [c](benchmark::State&
                                                                                  state) {
            const calc::Working pressed = c.press().working;
            if (!pressed.question) {
                state.SkipWithError("the press asks no exact question");
                return;
            }
            for (auto _ : state) {
                calc::Working working = pressed;
                calc::CompleteExactly(working);
                if (!working.exact) {
                    state.SkipWithError("no exact solution");
                    return;
                }
                benchmark::DoNotOptimize(working.exact->roots.size());
            }
        })->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    RegisterCases();
    return RunBenchmarks(argc, argv);
}
