#pragma once

#include "calc/Outcome.h"
#include "calc/Working.h"
#include "calc/WrittenNumber.h" // the numbers of a working: WrittenHeld, WrittenComputed

#include <cmath>
#include <string>
#include <vector>

namespace calc {

// Helpers the computations use to write down their working. None of them is called on
// the path of a press that records no working.

// The reason in plain words, where the computation has nothing more specific to say: the
// window's message, and what lies behind it.
std::string ReasonWhy(Reason reason);

// Writes a computation's working down as the computation goes, so that the working holds
// the very values the computation went on with and ends as the computation ended. Without a
// working it keeps nothing and builds no text: every text comes from a function that only
// a recording recorder calls.
class Recorder {
  public:
    explicit Recorder(Working* working) : working_(working) {}

    bool recording() const { return working_ != nullptr; }

    // What is computed, from what, and what the answer is called.
    template <class Describe> void describe(Describe&& describe) {
        if (working_)
            describe(*working_);
    }

    // A value on the way, noted and passed on.
    double note(const char* name, double value, const char* unit = "") {
        if (working_)
            working_->intermediates.push_back({name, value, unit});
        return value;
    }
    template <class Name> double note(Name&& name, double value) {
        if (working_)
            working_->intermediates.push_back({name(), value, ""});
        return value;
    }

    // Ends without a value, for the reason given; why() says so in words.
    template <class Why> Outcome fail(Reason reason, Why&& why) {
        if (working_)
            working_->why = why();
        return reason;
    }

    // Ends with the value computed in double precision: rounded to single precision for the
    // window, or the reason it cannot be.
    Outcome finish(double value) { return finish(value, SingleResult(value)); }
    // The same where the computation rounded on its own and has its outcome already.
    Outcome finish(double value, const Outcome& outcome);

    // The chart of the answer, where there is one.
    template <class Draw> void chart(Draw&& draw) {
        if (working_ && working_->result)
            draw(*working_);
    }

  private:
    Working* working_;
};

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
