#pragma once

#include <optional>
#include <string>
#include <vector>

namespace calc {

// The working of one computation, as a student would write it down: the formula, the
// numbers put into it, what came out on the way, and the result or why there is none.
// Texts are UTF-8, in Simplified Chinese and textbook notation; numbers stay numbers, so
// that whoever shows them chooses the digits.

// A named number: "利率 i", 0.1; "期数 n", 5.
struct Quantity {
    std::string name;
    double value = 0.0;
    std::string unit; // "%/期", "期", "" for an amount or a factor
};

// One step of a stepwise search and the sum the search computed there.
struct SearchStep {
    double step = 0.0; // a rate in percent per period, or a number of periods
    double sum = 0.0;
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
};

// The true solution of the search's equation, found by a bracketed root finder.
struct ExactSolution {
    enum class Kind {
        Found,            // value holds the root
        NoRealSolution,   // the equation has no real root in the searched range
        SeveralSolutions, // the value function changes direction; value holds one root
    };
    Kind kind = Kind::Found;
    double value = 0.0;    // in the unit of the displayed answer
    double residual = 0.0; // |f(value) − target| / max(|target|, 1)
    std::string equation;  // the equation solved, e.g. "600 × (P/A, i, 360) = 80000"
    std::string note;      // why there is no or more than one solution, where that is so
};

// What a chart of the working draws.
struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
};

struct WorkingChart {
    std::string xLabel; // axis titles with units: "利率 i (%/期)", "期数 n (期)"
    std::string yLabel;
    std::vector<ChartPoint> curve;     // the value function, finely sampled (double precision)
    std::vector<ChartPoint> steps;     // the search's own steps and sums
    std::optional<double> target;      // drawn as a horizontal line
    std::vector<ChartPoint> chord;     // the two bracketing steps the interpolation joins
    std::optional<ChartPoint> reading; // the interpolated (or computed) answer
    std::optional<ChartPoint> exact;   // the exact solution, where there is one
};

struct Working {
    std::string title;   // what was computed: "等额系列求利率（根据现值）"
    std::string formula; // "(P/A, i, n) = [1 − (1 + i)^−n] / i"
    std::vector<Quantity> inputs;
    std::vector<Quantity> intermediates;
    std::optional<double> result; // the value the window shows, before its text is made
    std::string resultName;       // "利率 i"
    std::string resultUnit;       // "%/期"
    std::string why;              // where there is no result: the reason in plain words

    // The step searches only.
    std::vector<SearchStep> steps; // a few steps either side of the bracket, in order
    std::optional<Interpolation> interpolation;
    std::optional<ExactSolution> exact;

    // A closed form of the same answer, where one exists (the periods of an equal series).
    std::optional<Quantity> closedForm;
    std::string closedFormula;

    WorkingChart chart;
};

} // namespace calc
