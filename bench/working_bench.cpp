// The slowest presses, each with its working (a few steps past the stop and the chart
// samples), and the exact solutions that follow a press on another thread (CompleteExactly),
// the slowest inputs among them: their time is reported, not bounded. For each solution, how
// promptly it can be called off: the longest time between two looks at its stop, and how long
// one called off at some point of its way takes to end.
#include "bench/RunBenchmarks.h"
#include "calc/ExactCompletion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/Working.h"
#include "tests/support/TypedDecimal.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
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
        // Twenty amounts of sixty digits from 1E-38 to 1E+38, signs mixed, against 1E+38: the
        // slowest of what single precision holds in every field.
        {"UnequalFromPresent/n=20/sixty_digits_held",
         [] {
             std::vector<Typed<float>> amounts;
             for (int k = 0; k < 20; ++k) {
                 std::string digits;
                 for (int j = 0; j < 59; ++j)
                     digits += static_cast<char>('0' + (j * 7 + k) % 10);
                 const std::string text =
                     (k % 3 == 1 ? "-1." : "1.") + digits + "e" + std::to_string(-38 + 4 * k);
                 amounts.push_back(AsTyped(text.c_str()));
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

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The thread's own time, which other programs on the machine do not lengthen.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The longest the solution computes without looking at its stop (from its start to the first
// look, between two looks, from the last look to its end), in the thread's own time, and how
// many looks it makes.
void LongestWithoutLooking(benchmark::State& state, const calc::Working& pressed) {
    double longest = 0;
    long looks = 0;
    for (auto _ : state) {
        calc::Working working = pressed;
        double last = ThreadMilliseconds();
        const calc::Stop stop([&] {
            const double now = ThreadMilliseconds();
            longest = std::max(longest, now - last);
            last = now;
            ++looks;
            return false;
        });
        calc::CompleteExactly(working, stop);
        longest = std::max(longest, ThreadMilliseconds() - last);
    }
    state.counters["looks"] =
        benchmark::Counter(static_cast<double>(looks), benchmark::Counter::kAvgIterations);
    state.counters["longest_ms"] = longest;
}

// A solution called off from another thread at a point of its way (a tenth of its time, two
// tenths, … in turn): how long it takes from the call to its end, the longest of them.
void CalledOff(benchmark::State& state, const calc::Working& pressed) {
    calc::Working whole = pressed;
    const Clock::time_point start = Clock::now();
    calc::CompleteExactly(whole);
    const double solving = MillisecondsBetween(start, Clock::now());
    double longest = 0;
    int point = 0;
    for (auto _ : state) {
        calc::Working working = pressed;
        std::atomic<bool> off{false};
        Clock::time_point calledOff{};
        const double after = solving * (point++ % 10) / 10;
        std::thread caller([&] {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(after));
            calledOff = Clock::now();
            off.store(true);
        });
        try {
            calc::CompleteExactly(working, calc::Stop(&off));
        } catch (const calc::Stopped&) {
        }
        const Clock::time_point ended = Clock::now();
        caller.join();
        if (calledOff < ended)
            longest = std::max(longest, MillisecondsBetween(calledOff, ended));
    }
    state.counters["solving_ms"] = solving;
    state.counters["longest_to_stop_ms"] = longest;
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
        const auto asked = [c](benchmark::State& state, auto measure) {
            const calc::Working pressed = c.press().working;
            if (!pressed.question)
                state.SkipWithError("the press asks no exact question");
            else
                measure(state, pressed);
        };
        benchmark::RegisterBenchmark(("StopLooks/" + c.name).c_str(), [asked](
                                                                          benchmark::State& state) {
            asked(state, LongestWithoutLooking);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CalledOff/" + c.name).c_str(), [asked](
                                                                          benchmark::State& state) {
            asked(state, CalledOff);
        })->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    RegisterCases();
    return RunBenchmarks(argc, argv);
}
