#pragma once

#include "calc/Outcome.h"
#include "calc/Working.h"

#include <cmath>
#include <string>
#include <vector>

namespace calc {

// Helpers the computations use to write down their working. None of them is called on
// the path of a press that records no working.

// The shortest text that reads back as the same held value: 0.1f reads "0.1", not
// "0.100000001".
std::string HeldText(float value);
std::string HeldText(double value);

// A value computed on the way, to ten significant digits.
std::string ComputedText(double value);

// The reason in plain words, where the computation has nothing more specific to say.
std::string ReasonWhy(Reason reason);

// Writes the result (the double the window rounds for display) or, where the outcome has
// no value, why: the given words, or the plain reason.
void RecordOutcome(Working& working, const Outcome& outcome, double value, const std::string& why);

// The curve of f over [from, to] in `count` even steps; points where f has no finite value
// are left out.
template <class Function>
std::vector<ChartPoint> SampleCurve(double from, double to, Function&& f, int count = 96) {
    std::vector<ChartPoint> curve;
    if (!std::isfinite(from) || !std::isfinite(to))
        return curve;
    curve.reserve(static_cast<std::size_t>(count) + 1);
    for (int j = 0; j <= count; ++j) {
        const double x = from + (to - from) * j / count;
        const double y = f(x);
        if (std::isfinite(y))
            curve.push_back({x, y});
    }
    return curve;
}

// The chart of a closed formula over the periods 0 … n (or n … 0), the answer marked at n.
template <class Function>
void ChartOverPeriods(Working& working, double periods, const std::string& yLabel, Function&& f) {
    working.chart.xLabel = "期数 n (期)";
    working.chart.yLabel = yLabel;
    working.chart.curve = SampleCurve(std::fmin(0.0, periods), std::fmax(0.0, periods), f);
    if (working.result && std::isfinite(periods))
        working.chart.reading = ChartPoint{periods, *working.result};
}

} // namespace calc
