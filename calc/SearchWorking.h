#pragma once

#include "calc/StepSearch.h"
#include "calc/Working.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace calc {

// What the working of a step search writes down beyond the scan itself: what the steps
// and sums stand for, and the same equation in double precision for the chart.
struct SearchSetting {
    Scan scan;

    Role stepRole = Role::SearchRate;  // what the steps are: rates or periods
    Role sumRole = Role::PresentValue; // what the sums are, the vertical axis of the chart

    // The equation value(x) = exactTarget in double precision, x in the unit of the steps;
    // value is defined above `lowest` only. The chart draws it; the notes on where the
    // exact solution lies compare the single-precision sums with it.
    std::function<double(double)> value;
    double exactTarget = 0.0;
    double lowest = -100.0;

    // The textbook table whose entries are the search's sums, where there is one: its kind,
    // whether the steps run across its rates or its periods, and where it is read.
    std::optional<FactorKind> tableKind;
    TableLookup::Across tableAcross = TableLookup::Across::Rates;
    double tableAt = 0.0;
};

// The last few steps of a scan, kept while it runs: the bracket and the steps before it,
// then the few the working adds past the stop.
class StepLog {
  public:
    void operator()(std::int16_t step, float sum);
    std::vector<SearchStep> steps() const; // ascending, each step once

  private:
    std::array<SearchStep, 8> kept_{};
    int count_ = 0;
};

// Writes the steps, the interpolation, the result or the reason and the chart of a
// finished scan, and keeps the scan (SearchTrace) for the exact solution's placement.
// sumAt(k) gives the search's own single-precision value of any step k; it must hold copies
// of its numbers, since it may be called on another thread later.
void RecordSearch(Working& working, const SearchSetting& setting, const SearchEnd& end,
                  const std::optional<double>& reading, const Outcome& outcome,
                  std::vector<SearchStep> steps, std::function<float(std::int16_t)> sumAt);

// The chart of a search's working: its steps, chord, reading and exact solutions, the curve
// over the span that holds them. Drawn anew when the exact solutions arrive.
void ChartSearch(Working& working, const SearchTrace& trace);

// How many steps past the one that met the target the working shows.
inline constexpr int kStepsShownAfter = 3;

// StepSearch that writes its working: the same scan and the same outcome, then a few
// steps past the stop for the table and the chart. valueAt must hold copies of its numbers:
// the working keeps a copy of it.
template <class ValueFunction>
Outcome RecordedStepSearch(const SearchSetting& setting, ValueFunction&& valueAt,
                           Working& working) {
    StepLog log;
    const Scan& scan = setting.scan;
    const SearchEnd end = ScanSteps(scan.firstStep, scan.target, scan.test, valueAt, log);
    const std::optional<double> reading = ReadingOf(end, scan.target);
    const Outcome outcome = OutcomeOf(end, reading);
    if (end.kind == SearchEnd::Kind::Met)
        for (int k = end.step + 1; k <= end.step + kStepsShownAfter && k <= kLastStep; ++k)
            log(static_cast<std::int16_t>(k), valueAt(static_cast<std::int16_t>(k)));
    RecordSearch(working, setting, end, reading, outcome, log.steps(),
                 [valueAt](std::int16_t k) mutable { return static_cast<float>(valueAt(k)); });
    return outcome;
}

} // namespace calc
