#include "calc/SearchWorking.h"

#include "calc/WorkingWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace calc {

void StepLog::operator()(std::int16_t step, float sum) {
    kept_[static_cast<std::size_t>(count_) % kept_.size()] = {static_cast<double>(step), sum};
    ++count_;
}

std::vector<SearchStep> StepLog::steps() const {
    const auto size =
        static_cast<std::size_t>(std::min<int>(count_, static_cast<int>(kept_.size())));
    std::vector<SearchStep> steps(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(size));
    std::sort(steps.begin(), steps.end(),
              [](const SearchStep& a, const SearchStep& b) { return a.step < b.step; });
    steps.erase(
        std::unique(steps.begin(), steps.end(),
                    [](const SearchStep& a, const SearchStep& b) { return a.step == b.step; }),
        steps.end());
    return steps;
}

namespace {

std::string StepText(const SearchSetting& setting, double step) {
    return setting.stepName + " = " + WrittenComputed(step) + " " + setting.stepUnit;
}

std::string MeetsText(StopTest test) {
    return test == StopTest::AtLeast ? "不小于" : "不大于";
}

std::string SearchWhy(const SearchSetting& setting, const SearchEnd& end, const Outcome& outcome,
                      const std::optional<Interpolation>& interpolation) {
    switch (end.kind) {
    case SearchEnd::Kind::Exhausted:
        return "从 " + StepText(setting, setting.scan.firstStep) + " 逐步试到 " +
               StepText(setting, kLastStep) + "，没有一步的值" + MeetsText(setting.scan.test) +
               "目标 " + WrittenHeld(setting.scan.target) + "；最后一步 " +
               StepText(setting, kLastStep) + " 的值为 " + WrittenHeld(end.atStep) + "。";
    case SearchEnd::Kind::NotFinite:
        return "在 " + StepText(setting, end.step) + " 处，单精度的累加和为 " +
               WrittenHeld(end.atStep) + "，超出单精度能表示的范围（约 3.4E+38），搜索无法继续。";
    case SearchEnd::Kind::Met:
        break;
    }
    if (!interpolation)
        return "在 " + StepText(setting, end.step) +
               " 处达到目标，但这一步与前一步的值相同（都为 " + WrittenHeld(end.atStep) +
               "），两点连线是水平线，无法插值。";
    return "插值结果 " + WrittenComputed(interpolation->result) + " " + ReasonWhy(outcome.reason());
}

} // namespace

void ChartSearch(Working& working, const SearchTrace& trace) {
    ChartData& chart = working.chart;
    chart.target = trace.scan.target;
    chart.steps.clear();
    chart.exact.clear();
    double from = std::numeric_limits<double>::infinity(), to = -from;
    const auto include = [&](double x) {
        if (std::isfinite(x)) {
            from = std::fmin(from, x);
            to = std::fmax(to, x);
        }
    };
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
    if (from <= trace.lowest)
        from = trace.lowest + (to - trace.lowest) / 1000;
    chart.curve.clear();
    if (from < to)
        chart.curve = SampleCurve(from, to, trace.value);
}

void RecordSearch(Working& working, const SearchSetting& setting, const SearchEnd& end,
                  const std::optional<double>& reading, const Outcome& outcome,
                  std::vector<SearchStep> steps, std::function<float(std::int16_t)> sumAt) {
    working.steps = std::move(steps);
    if (reading) {
        const float target = setting.scan.target;
        const bool straddles = std::fmin(end.beforeStep, end.atStep) <= target &&
                               target <= std::fmax(end.beforeStep, end.atStep);
        working.interpolation = Interpolation{{end.step - 1.0, end.beforeStep},
                                              {static_cast<double>(end.step), end.atStep},
                                              target,
                                              *reading,
                                              !straddles};
    }
    working.resultName = setting.stepName;
    working.resultSymbol = setting.symbol;
    working.resultUnit = setting.stepUnit;
    if (outcome.ok())
        working.result = working.interpolation->result;
    else
        working.why = SearchWhy(setting, end, outcome, working.interpolation);
    if (working.interpolation && setting.tableKind)
        working.table =
            TableLookup{*setting.tableKind, setting.tableAcross, setting.tableAt,
                        working.interpolation->before.step, working.interpolation->at.step};
    auto trace = std::make_shared<SearchTrace>();
    trace->scan = setting.scan;
    trace->end = end;
    trace->sumAt = std::move(sumAt);
    trace->value = setting.value;
    trace->exactTarget = setting.exactTarget;
    trace->lowest = setting.lowest;
    working.search = trace;
    working.chart.xLabel = setting.stepName + " (" + setting.stepUnit + ")";
    working.chart.yLabel = setting.sumName;
    ChartSearch(working, *trace);
}

} // namespace calc
