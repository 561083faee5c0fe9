#include "calc/SearchWorking.h"

#include "calc/ExactRoot.h"
#include "calc/WorkingWriter.h"

#include <algorithm>
#include <cmath>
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
    return setting.stepName + " = " + ComputedText(step) + " " + setting.stepUnit;
}

std::string MeetsText(StopTest test) {
    return test == StopTest::AtLeast ? "不小于" : "不大于";
}

std::string SearchWhy(const SearchSetting& setting, const SearchEnd& end, const Outcome& outcome,
                      const std::optional<Interpolation>& interpolation) {
    switch (end.kind) {
    case SearchEnd::Kind::Exhausted:
        return "从 " + StepText(setting, setting.firstStep) + " 逐步试到 " +
               StepText(setting, kLastStep) + "，没有一步的值" + MeetsText(setting.test) + "目标 " +
               HeldText(setting.target) + "；最后一步 " + StepText(setting, kLastStep) +
               " 的值为 " + HeldText(end.atStep) + "。";
    case SearchEnd::Kind::NotFinite:
        return "在 " + StepText(setting, end.step) + " 处，单精度的累加和为 " +
               HeldText(end.atStep) + "，超出单精度能表示的范围（约 3.4E+38），搜索无法继续。";
    case SearchEnd::Kind::Met:
        break;
    }
    if (!interpolation)
        return "在 " + StepText(setting, end.step) +
               " 处达到目标，但这一步与前一步的值相同（都为 " + HeldText(end.atStep) +
               "），两点连线是水平线，无法插值。";
    return "插值结果 " + ComputedText(interpolation->result) + " " + ReasonWhy(outcome.reason());
}

// Counts the changes of sign of g over whole steps from just above `lowest` to the last
// step: a lower bound of the number of roots there.
int SignChangesOverSteps(const std::function<double(double)>& g, double lowest) {
    int changes = 0, side = 0;
    for (int k = static_cast<int>(std::floor(lowest)) + 1; k <= kLastStep; ++k) {
        const double y = g(k);
        if (std::isnan(y) || y == 0.0)
            continue;
        const int s = y > 0.0 ? 1 : -1;
        if (side != 0 && s != side)
            ++changes;
        side = s;
    }
    return changes;
}

ExactSolution SolveExact(const SearchSetting& setting, const SearchEnd& end,
                         const std::vector<SearchStep>& steps) {
    ExactSolution exact;
    exact.equation = setting.equation;
    const std::function<double(double)> g = [&](double x) {
        return setting.value(x) - setting.exactTarget;
    };
    // The bracket the scan found, or else the steps it went through.
    if (!setting.noRealSolution.empty()) {
        // The closed form's line already says why; the exact line only says that there is
        // no solution.
        exact.kind = ExactSolution::Kind::NoRealSolution;
        return exact;
    }
    double x1 = end.step - 1.0, x2 = end.step;
    if (end.kind != SearchEnd::Kind::Met) {
        x1 = setting.firstStep - 1.0;
        x2 = steps.empty() ? kLastStep : steps.back().step;
    }
    const std::optional<double> root = RootNear(g, x1, x2, setting.lowest);
    if (!root) {
        exact.kind = ExactSolution::Kind::NoRealSolution;
        exact.note = "在 " + setting.stepName + " > " + ComputedText(setting.lowest) + " " +
                     setting.stepUnit + " 的范围内，方程两边处处不相等：方程没有实数解。";
        return exact;
    }
    exact.value = *root;
    exact.residual = std::fabs(g(*root)) / std::fmax(std::fabs(setting.exactTarget), 1.0);
    if (setting.mayHaveSeveralRoots) {
        const int changes = SignChangesOverSteps(g, setting.lowest);
        if (changes > 1) {
            exact.kind = ExactSolution::Kind::SeveralSolutions;
            exact.note = setting.severalRootsReason + "方程在 " + setting.stepName + " 从 " +
                         ComputedText(std::floor(setting.lowest) + 1) + " 到 " +
                         ComputedText(kLastStep) + " " + setting.stepUnit + " 之间至少有 " +
                         std::to_string(changes) + " 个解；这里给出搜索区间旁的一个。";
            return exact;
        }
    }
    if (end.kind == SearchEnd::Kind::Met && (*root < x1 || *root > x2)) {
        if (end.step == setting.firstStep)
            exact.note = "搜索在第一步就达到目标，读数由第 " + ComputedText(x1) + " 与第 " +
                         ComputedText(x2) + " 步的连线外推，精确解也在这两步之外。";
        else
            exact.note = "单精度累加和与精确值略有差别，精确解落在两步之外紧邻处。";
    } else if (end.kind != SearchEnd::Kind::Met) {
        if (*root > kLastStep || *root < setting.firstStep - 1.0)
            exact.note = "方程的解 " + StepText(setting, *root) + " 在搜索的步（" +
                         ComputedText(setting.firstStep) + " … " + ComputedText(kLastStep) +
                         "）之外。";
        else
            exact.note = "逐步搜索在单精度下没有给出结果，双精度下方程的解为 " +
                         StepText(setting, *root) + "。";
    }
    return exact;
}

void RecordChart(Working& working, const SearchSetting& setting) {
    WorkingChart& chart = working.chart;
    chart.xLabel = setting.stepName + " (" + setting.stepUnit + ")";
    chart.yLabel = setting.sumName;
    chart.target = setting.target;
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
        chart.reading = ChartPoint{*working.result, setting.target};
        include(*working.result);
    }
    if (working.exact && working.exact->kind != ExactSolution::Kind::NoRealSolution) {
        chart.exact = ChartPoint{working.exact->value, setting.exactTarget};
        include(working.exact->value);
    }
    if (from <= setting.lowest)
        from = setting.lowest + (to - setting.lowest) / 1000;
    if (from < to)
        chart.curve = SampleCurve(from, to, setting.value);
}

} // namespace

void RecordSearch(Working& working, const SearchSetting& setting, const SearchEnd& end,
                  const Outcome& outcome, std::vector<SearchStep> steps) {
    working.steps = std::move(steps);
    if (end.kind == SearchEnd::Kind::Met && end.atStep != end.beforeStep)
        working.interpolation =
            Interpolation{{end.step - 1.0, end.beforeStep},
                          {static_cast<double>(end.step), end.atStep},
                          setting.target,
                          StepReading(end.step, setting.target, end.atStep, end.beforeStep)};
    working.resultName = setting.stepName;
    working.resultUnit = setting.stepUnit;
    if (outcome.ok())
        working.result = working.interpolation->result;
    else
        working.why = SearchWhy(setting, end, outcome, working.interpolation);
    working.exact = SolveExact(setting, end, working.steps);
    RecordChart(working, setting);
}

} // namespace calc
