#pragma once

#include "calc/Computation.h"
#include "calc/ExactSolution.h"
#include "calc/Outcome.h"
#include "calc/Quantity.h"
#include "calc/SolutionPlacement.h"
#include "calc/StepSearch.h"
#include "calc/TextbookFactors.h"
#include "calc/WhyNoResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace calc {

// The working of one computation, as a student would write it down, kept as facts: what was
// computed, the numbers put in and what came out on the way, each by its role, and the
// result or the fact that shows why there is none. The working's words (working/) say it.

// One step of a stepwise search and the sum the search computed there.
struct SearchStep {
    double step = 0.0; // a rate in percent per period, or a number of periods
    double sum = 0.0;
};

// What a finished scan leaves for the later comparison with the exact solution: where it
// started and stopped, its own single-precision value at any step, and the same equation in
// double precision (value(x) = exactTarget, defined above `lowest`). The functions hold
// copies of their numbers, so that another thread may call them.
struct SearchTrace {
    Scan scan;
    SearchEnd end;
    std::function<float(std::int16_t)> sumAt;
    std::function<double(double)> value;
    double exactTarget = 0.0;
    double lowest = -100.0;
};

// The reading between the two steps around the target:
// x = x1 + (s1 − target) / (s1 − s2) × (x2 − x1), where step x2 is the one that met the
// target and x1 the step before it (or, where the very first step met it, the step
// before the first).
struct Interpolation {
    SearchStep before; // x1, s1
    SearchStep at;     // x2, s2
    double target = 0.0;
    double result = 0.0; // the reading in double precision, before rounding for display
    // The target lies beyond both sums: the search met it at its very first step, and the
    // reading is the line through the two steps carried on past them.
    bool extrapolated = false;
};

// What a chart of the working draws.
struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
};

struct ChartData {
    Role xAxis = Role::Periods; // what the axes show; their titles name them with units
    Role yAxis = Role::Answer;
    std::vector<ChartPoint> curve;     // the value function, finely sampled (double precision)
    std::vector<ChartPoint> steps;     // the search's own steps and sums
    std::optional<double> target;      // drawn as a horizontal line
    std::vector<ChartPoint> chord;     // the two bracketing steps the interpolation joins
    std::optional<ChartPoint> reading; // the interpolated (or computed) answer
    std::vector<ChartPoint> exact;     // the exact solutions
};

// The textbook table whose two entries a search's interpolation read: two rates at one
// number of periods, (P/A, i, 360) at 0 % and 1 %, or two numbers of periods at one rate.
struct TableLookup {
    enum class Across {
        Rates,   // fixed is the periods; first and second are rates in percent
        Periods, // fixed is the rate in percent; first and second are periods
    };
    FactorKind kind = FactorKind::AnnuityPresent;
    Across across = Across::Rates;
    double fixed = 0.0;
    double first = 0.0; // the two steps
    double second = 0.0;

    bool operator==(const TableLookup&) const = default;
};

struct Working {
    Computation computation = Computation::SingleSumRate;
    SeriesTarget target = SeriesTarget::PresentValue; // which value a series is measured by
    std::vector<Quantity> inputs;
    std::vector<Quantity> intermediates;
    std::optional<double> result;            // the value the window shows, before its text is made
    std::optional<Why> why;                  // where there is no result
    Reason reason = Reason::InputOutOfRange; // the window's message where there is none

    // The step searches only.
    std::vector<SearchStep> steps; // a few steps either side of the bracket, in order
    std::optional<Interpolation> interpolation;
    std::optional<TableLookup> table;
    // The scan itself, kept for what the exact solution is later compared with.
    std::shared_ptr<const SearchTrace> search;

    // The equation whose exact solutions a search's answer is compared with, for the inputs
    // as typed. Solving it can take long: the press ends without it, and CompleteExactly
    // adds the solutions and where they lie from the search (placement) later.
    std::optional<ExactQuestion> question;
    std::optional<ExactSolution> exact;
    std::optional<SolutionPlacement> placement;
    bool exactFailed = false; // the solver gave up (an error, not a stop): no solutions follow

    ChartData chart;
};

} // namespace calc

namespace calc {

// A computation's outcome and its working, made in one pass.
struct Computed {
    Outcome outcome;
    Working working;
};

} // namespace calc
