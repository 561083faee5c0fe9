#pragma once

#include <cstddef>
#include <optional>

namespace calc {

// A step of the search against the true value there: the single-precision sum the search
// computed and the equation's left side in double precision.
struct StepComparison {
    double step = 0.0;
    float sum = 0.0f;
    double trueValue = 0.0;
};

// Steps from..to whose single-precision sums all stayed `sum`: the terms added there were
// smaller than the sum's rounding step.
struct StalledRun {
    double from = 0.0;
    double to = 0.0;
    float sum = 0.0f;
};

// Where the exact solution an answer stands for lies from the steps the search tried, and
// what the numbers show about why the search did not bracket it.
struct SolutionPlacement {
    std::size_t root = 0; // which of the exact roots
    bool several = false; // there are others: the working names the one meant
    enum class Where {
        InBracket,      // between the two steps the reading joined
        BelowBracket,   // below them, stepsAway from the nearer
        AboveBracket,   // above them
        AboveLastStep,  // the search met nothing, and the solution lies above its last step
        BelowFirstStep, // … below its first step
        WithinUnmet,    // … among its steps, where single precision never met the target
        AfterOverflow,  // the search stopped where its sum overflowed
    };
    Where where = Where::InBracket;
    double low = 0.0;  // the steps the reading joined; for a search that met nothing, its
    double high = 0.0; // first and last step
    double stepsAway = 0.0;
    // The reading joined two steps whose sums both lie on one side of the target.
    bool extrapolated = false;
    std::optional<StepComparison> compared; // at the step nearest the solution
    std::optional<StalledRun> stalled;
    double overflowStep = 0.0; // AfterOverflow: where the sum overflowed
};

} // namespace calc
