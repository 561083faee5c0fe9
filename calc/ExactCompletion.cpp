/*
 * Connects workings to the exact solvers. SolveExactly dispatches a question by its kind, and
 * CompleteExactly stores the solution and, for a search, places the chosen root against the steps
 * tried and redraws the chart. StandsFor is the one rule for which root an answer means, shared by
 * the placement and by CheckAnswer, which compares the answer as shown in single precision with
 * that root.
 */
#include "calc/ExactCompletion.h"

#include "calc/ExactSeriesPeriods.h"
#include "calc/ExactSeriesRate.h"
#include "calc/SearchWorking.h"

#include <algorithm>
#include <cmath>

namespace calc {

ExactSolution SolveExactly(const ExactQuestion& q, const Stop& stop) {
    switch (q.kind) {
    case ExactQuestion::Kind::EqualSeriesRate:
        // These kinds read only the first amount; at() throws rather than reading an empty list.
        return ExactEqualSeriesRate(q.target, q.periods, q.amounts.at(0), q.value, stop);
    case ExactQuestion::Kind::UnequalSeriesRate:
        return ExactUnequalSeriesRate(q.target, q.amounts, q.value, stop);
    case ExactQuestion::Kind::SeriesPeriods:
        return ExactSeriesPeriods(q.target, q.ratePercent, q.amounts.at(0), q.value, stop);
    }
    return {};
}

std::optional<std::size_t> StandsFor(const std::vector<ExactRoot>& roots, double low, double high) {
    if (roots.empty())
        return std::nullopt;
    const auto distance = [&](const ExactRoot& r) {
        return r.approximate < low ? low - r.approximate
                                   : (r.approximate > high ? r.approximate - high : 0.0);
    };
    std::size_t nearest = 0;
    // The strict < keeps the earlier of two equally near roots: roots at 1 and 3 for the point 2
    // give index 0.
    for (std::size_t k = 1; k < roots.size(); ++k)
        if (distance(roots[k]) < distance(roots[nearest]))
            nearest = k;
    return nearest;
}

namespace {

// The answer as the window shows it: held in single precision.
std::optional<double> AnswerShown(const Working& working) {
    if (!working.result)
        return std::nullopt;
    // Rounded through float so that the check judges the value the window shows.
    return static_cast<double>(static_cast<float>(*working.result));
}

// The first run of steps whose single-precision sums did not change.
std::optional<StalledRun> StalledSums(const std::vector<SearchStep>& steps) {
    // Example: sums 5, 7, 7, 7, 8 at steps 1 to 5 give the run from step 2 to step 4 with sum 7.
    for (std::size_t j = 1; j < steps.size(); ++j)
        if (steps[j].sum == steps[j - 1].sum) {
            std::size_t last = j;
            while (last + 1 < steps.size() && steps[last + 1].sum == steps[j].sum)
                ++last;
            return StalledRun{steps[j - 1].step, steps[last].step,
                              static_cast<float>(steps[j].sum)};
        }
    return std::nullopt;
}

SolutionPlacement PlaceSolution(const Working& working, const SearchTrace& trace) {
    const std::vector<ExactRoot>& roots = working.exact->roots;
    const SearchEnd& end = trace.end;
    const bool met = end.kind == SearchEnd::Kind::Met;
    SolutionPlacement place;
    // A met search brackets its answer between its last two steps; an unmet one spans all it
    // scanned, up to kLastStep.
    place.low = met ? end.step - 1.0 : trace.scan.firstStep;
    place.high = met ? end.step : kLastStep;
    const std::optional<double> shown = AnswerShown(working);
    // CompleteExactly calls this only with roots present, so StandsFor returns a value.
    place.root = *StandsFor(roots, shown.value_or(place.low), shown.value_or(place.high));
    place.several = roots.size() > 1;
    const double s = roots[place.root].approximate;
    const auto compareAt = [&](double step, float sum) {
        place.compared = StepComparison{step, sum, trace.value(step)};
    };
    if (met) {
        if (place.low <= s && s <= place.high)
            return place;
        const bool below = s < place.low;
        place.where =
            below ? SolutionPlacement::Where::BelowBracket : SolutionPlacement::Where::AboveBracket;
        place.stepsAway = below ? place.low - s : s - place.high;
        place.extrapolated = working.interpolation && working.interpolation->extrapolated;
        if (!place.extrapolated)
            compareAt(below ? place.low : place.high, below ? end.beforeStep : end.atStep);
    } else if (end.kind == SearchEnd::Kind::NotFinite) {
        place.where = SolutionPlacement::Where::AfterOverflow;
        place.overflowStep = end.step;
        // Kept at 0 or more, as the root may lie before the step where the sums stopped being
        // finite.
        place.stepsAway = std::max(0.0, s - end.step);
    } else if (s > kLastStep) {
        place.where = SolutionPlacement::Where::AboveLastStep;
        place.stepsAway = s - kLastStep;
    } else if (s < trace.scan.firstStep - 1.0) {
        place.where = SolutionPlacement::Where::BelowFirstStep;
        place.stepsAway = trace.scan.firstStep - s;
    } else {
        place.where = SolutionPlacement::Where::WithinUnmet;
        // The root lies in the scanned range though the search never met: compare at its nearest
        // whole step, clamped into that range.
        const auto step = static_cast<std::int16_t>(
            std::clamp<double>(std::round(s), trace.scan.firstStep, kLastStep));
        compareAt(step, trace.sumAt(step));
    }
    place.stalled = StalledSums(working.steps);
    return place;
}

} // namespace

void CompleteExactly(Working& working, const Stop& stop) {
    if (!working.question)
        return;
    working.exact = SolveExactly(*working.question, stop);
    if (!working.search)
        return;
    // The chart's curve is sampled anew, a few milliseconds for the longest series.
    stop.check();
    // Placement needs a root; the chart is redrawn either way.
    if (!working.exact->roots.empty())
        working.placement = PlaceSolution(working, *working.search);
    ChartSearch(working, *working.search);
}

AnswerCheck CheckAnswer(const Working& working) {
    AnswerCheck check;
    const std::optional<double> shown = AnswerShown(working);
    if (!shown)
        return check;
    check.extrapolated = working.interpolation && working.interpolation->extrapolated;
    if (!working.exact)
        return check;
    const std::vector<ExactRoot>& roots = working.exact->roots;
    if (roots.empty()) {
        // An empty list counts as no real solution only when the family is None.
        check.noRealSolution = working.exact->family == WholeFamily::None;
        return check;
    }
    check.root = StandsFor(roots, *shown, *shown);
    const double root = roots[*check.root].approximate;
    check.difference = *shown - root;
    const double distance = std::fabs(check.difference);
    check.farFromRoot =
        root == 0.0 ? distance > kDoubtfulFromZero : distance > kDoubtfulFraction * std::fabs(root);
    check.stepOrMoreAway = working.search != nullptr && distance >= 1.0;
    return check;
}

} // namespace calc
