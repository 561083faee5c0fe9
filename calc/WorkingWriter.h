#pragma once

#include "calc/Outcome.h"
#include "calc/Working.h"

#include <cmath>
#include <vector>

namespace calc {

// Writes a computation's working down as the computation goes, so that the working holds
// the very values the computation went on with and ends as the computation ended.
class Recorder {
  public:
    Recorder(Working& working, Computation computation,
             SeriesTarget target = SeriesTarget::PresentValue)
        : working_(working) {
        working_.computation = computation;
        working_.target = target;
    }

    Working& working() { return working_; }

    // An input as held, and as typed where that is known.
    void input(Role role, double value, std::optional<Decimal> typed = std::nullopt) {
        working_.inputs.push_back({role, value, 0, 0.0, std::move(typed)});
    }
    // A value on the way, noted and passed on.
    double note(Role role, double value, double exponent = 0.0) {
        working_.intermediates.push_back({role, value, 0, exponent, std::nullopt});
        return value;
    }

    // Ends without a value, for the reason given and the fact that shows it.
    Outcome fail(Reason reason, Why why) {
        working_.reason = reason;
        working_.why = std::move(why);
        return reason;
    }

    // Ends with the value computed in double precision: rounded to single precision for the
    // window, or the reason it cannot be.
    Outcome finish(double value) { return finish(value, SingleResult(value)); }
    // The same where the computation rounded on its own and has its outcome already.
    Outcome finish(double value, const Outcome& outcome);

  private:
    Working& working_;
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
void ChartOverPeriods(Working& working, double periods, Role yAxis, Function&& f) {
    if (!working.result)
        return;
    working.chart.xAxis = Role::Periods;
    working.chart.yAxis = yAxis;
    working.chart.curve = SampleCurve(std::fmin(0.0, periods), std::fmax(0.0, periods), f);
    if (std::isfinite(periods))
        working.chart.reading = ChartPoint{periods, *working.result};
}

} // namespace calc
