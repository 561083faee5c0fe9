/*
 * Turns a finished step scan into its working. StepLog keeps the last eight (step, sum) pairs as
 * the scan reports them. RecordSearch stores those steps, the interpolation line over the bracket,
 * the result or the reason and why, and the table entry. It then keeps a SearchTrace and draws the
 * chart through ChartSearch. ChartSearch reads only what RecordSearch has already written into the
 * working, plus any exact roots, so it runs last and can run again once those roots arrive.
 */
#include "calc/SearchWorking.h"

#include "calc/WorkingWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {

// Writes into a ring of eight slots: the ninth call (count_ 8) overwrites slot 0, so only the
// latest eight pairs survive, in rotated order.
void StepLog::operator()(std::int16_t step, float sum) {
    kept_[static_cast<std::size_t>(count_) % kept_.size()] = {static_cast<double>(step), sum};
    ++count_;
}

std::vector<SearchStep> StepLog::steps() const {
    // Until the ring has filled, only the first count_ slots hold logged steps; the default-filled
    // rest is left out.
    const auto size =
        static_cast<std::size_t>(std::min<int>(count_, static_cast<int>(kept_.size())));
    std::vector<SearchStep> steps(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(size));
    // Sorting restores ascending step order after wrap-around, and unique then keeps one entry for
    // any step that was logged more than once.
    std::sort(steps.begin(), steps.end(),
              [](const SearchStep& a, const SearchStep& b) { return a.step < b.step; });
    steps.erase(
        std::unique(steps.begin(), steps.end(),
                    [](const SearchStep& a, const SearchStep& b) { return a.step == b.step; }),
        steps.end());
    return steps;
}

namespace {

// Why a search has no result to show: it met no step, a sum overflowed, its two last values
// were equal, or its reading cannot be shown.
Why SearchWhy(const SearchEnd& end, const std::optional<Interpolation>& interpolation) {
    // A Met scan fails either because no reading could be interpolated, which is shown with its
    // last step and sum, or because the reading itself was rejected, which is shown with that
    // reading.
    switch (end.kind) {
    case SearchEnd::Kind::Exhausted:
        return {WhyNoResult::SearchExhausted, {end.atStep}};
    case SearchEnd::Kind::NotFinite:
        return {WhyNoResult::SearchOverflow, {static_cast<double>(end.step), end.atStep}};
    case SearchEnd::Kind::Met:
        break;
    }
    if (!interpolation)
        return {WhyNoResult::SearchFlat, {static_cast<double>(end.step), end.atStep}};
    return {WhyNoResult::ReadingOutOfRange, {interpolation->result}};
}

} // namespace

void ChartSearch(Working& working, const SearchTrace& trace) {
    ChartData& chart = working.chart;
    chart.target = trace.scan.target;
    chart.steps.clear();
    chart.exact.clear();
    // Starts as an empty span (from +∞, to −∞) that include widens with each finite x; a
    // non-finite x is ignored.
    double from = std::numeric_limits<double>::infinity(), to = -from;
    const auto include = [&](double x) {
        if (std::isfinite(x)) {
            from = std::fmin(from, x);
            to = std::fmax(to, x);
        }
    };
    // Every finite step widens the span, but a step whose sum overflowed is left off the plotted
    // points.
    for (const SearchStep& s : working.steps) {
        include(s.step);
        if (std::isfinite(s.sum))
            chart.steps.push_back({s.step, s.sum});
    }
    if (working.interpolation) {
        chart.chord = {{working.interpolation->before.step, working.interpolation->before.sum},
                       {working.interpolation->at.step, working.interpolation->at.sum}};
    }
    if (working.result) {
        chart.reading = ChartPoint{*working.result, trace.scan.target};
        include(*working.result);
    }
    if (working.exact)
        for (const ExactRoot& root : working.exact->roots) {
            chart.exact.push_back({root.approximate, trace.exactTarget});
            include(root.approximate);
        }
    // The equation is defined only above lowest, so a span reaching it starts a thousandth of the
    // span's width above it: lowest −100 and to 20 give from −99.88.
    if (from <= trace.lowest)
        from = trace.lowest + (to - trace.lowest) / 1000;
    chart.curve.clear();
    // No finite point leaves the span empty, and a single point gives from == to; neither gets a
    // curve.
    if (from < to)
        chart.curve = SampleCurve(from, to, trace.value);
}

void RecordSearch(Working& working, const SearchSetting& setting, const SearchEnd& end,
                  const std::optional<double>& reading, const Outcome& outcome,
                  std::vector<SearchStep> steps, std::function<float(std::int16_t)> sumAt) {
    working.steps = std::move(steps);
    if (reading) {
        const float target = setting.scan.target;
        // Whether the target lies between the two bracketing sums; if not, the line through them
        // is read outside the bracket, and the interpolation records that in its last field.
        const bool straddles = std::fmin(end.beforeStep, end.atStep) <= target &&
                               target <= std::fmax(end.beforeStep, end.atStep);
        working.interpolation = Interpolation{{end.step - 1.0, end.beforeStep},
                                              {static_cast<double>(end.step), end.atStep},
                                              target,
                                              *reading,
                                              !straddles};
    }
    // A successful outcome comes with a reading, so the interpolation has been set above and the
    // result is taken from it.
    if (outcome.ok()) {
        working.result = working.interpolation->result;
    } else {
        working.reason = outcome.reason();
        working.why = SearchWhy(end, working.interpolation);
    }
    if (working.interpolation && setting.tableKind)
        working.table =
            TableLookup{*setting.tableKind, setting.tableAcross, setting.tableAt,
                        working.interpolation->before.step, working.interpolation->at.step};
    // The trace is shared and holds its own sumAt, so the later exact-solution pass can
    // re-evaluate the search's single-precision sums after this call returns.
    auto trace = std::make_shared<SearchTrace>();
    trace->scan = setting.scan;
    trace->end = end;
    trace->sumAt = std::move(sumAt);
    trace->value = setting.value;
    trace->exactTarget = setting.exactTarget;
    trace->lowest = setting.lowest;
    working.search = trace;
    working.chart.xAxis = setting.stepRole;
    working.chart.yAxis = setting.sumRole;
    // Charted last, since ChartSearch reads the steps, interpolation and result written just
    // above.
    ChartSearch(working, *trace);
}

} // namespace calc
