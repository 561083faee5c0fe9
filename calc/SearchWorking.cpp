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

// A distance in steps, to three digits below a hundred and in whole steps above:
// "11.6", "99990000".
std::string StepsText(double steps) {
    char text[48];
    std::snprintf(text, sizeof text, steps < 100 ? "%.3g" : "%.0f", steps);
    return text;
}

// The runs of steps whose single-precision sums did not change: the terms added there are
// below the rounding step of the sum.
std::string StalledSums(const std::vector<SearchStep>& steps) {
    for (std::size_t j = 1; j < steps.size(); ++j)
        if (steps[j].sum == steps[j - 1].sum) {
            std::size_t last = j;
            while (last + 1 < steps.size() && steps[last + 1].sum == steps[j].sum)
                ++last;
            return "从第 " + WrittenComputed(steps[j - 1].step) + " 到第 " +
                   WrittenComputed(steps[last].step) + " 步，单精度累加和都是 " +
                   WrittenHeld(steps[j].sum) + "：加上的项小于它的舍入间隔，累加和不再增长。";
        }
    return {};
}

// How the search's single-precision value at step x compares with the true value there.
std::string SumAgainstTrue(const SearchSetting& setting, double x, float sum) {
    return "在 " + StepText(setting, x) + " 处，搜索的单精度累加和为 " + WrittenHeld(sum) +
           "，精确值约为 " + WrittenComputed(setting.value(x)) + "。";
}

// The solution the search's answer stands for: the one nearest its bracket.
const RealSolution& NearestSolution(const ExactSolution& exact, double x1, double x2) {
    const auto distance = [&](const RealSolution& s) {
        return s.value < x1 ? x1 - s.value : (s.value > x2 ? s.value - x2 : 0.0);
    };
    const RealSolution* nearest = &exact.solutions.front();
    for (const RealSolution& s : exact.solutions)
        if (distance(s) < distance(*nearest))
            nearest = &s;
    return *nearest;
}

// Where the solution s lies from the two steps a search that met its target joined, and why
// they do not bracket it; nothing where they do.
std::string BesideTheBracket(const Working& working, const SearchSetting& setting,
                             const SearchEnd& end, const RealSolution& s) {
    const double x1 = end.step - 1.0, x2 = end.step;
    if (x1 <= s.value && s.value <= x2)
        return {};
    const bool below = s.value < x1;
    const double away = below ? x1 - s.value : s.value - x2;
    std::string note = "精确解 " + setting.stepName + " = " + s.digits + " " + setting.stepUnit +
                       " 在搜索的两步（" + WrittenComputed(x1) + " 与 " + WrittenComputed(x2) +
                       "）之" + (below ? "下" : "上") + " " + StepsText(away) + " 步处：";
    if (working.interpolation && working.interpolation->extrapolated)
        return note + "搜索在第一步就越过了目标，读数是这两步连线的外推。";
    return note + SumAgainstTrue(setting, below ? x1 : x2, below ? end.beforeStep : end.atStep);
}

// Where the solution s lies from the steps of a search that met nothing, and why.
std::string BeyondTheSteps(const SearchSetting& setting, const SearchEnd& end,
                           const RealSolution& s, const std::function<float(std::int16_t)>& sumAt) {
    const std::string note =
        "精确解 " + setting.stepName + " = " + s.digits + " " + setting.stepUnit;
    if (end.kind == SearchEnd::Kind::NotFinite)
        return note + "；搜索在 " + StepText(setting, end.step) +
               " 处因累加和超出单精度范围而停止" +
               (s.value > end.step ? "，解还在其后 " + StepsText(s.value - end.step) + " 步处。"
                                   : "。");
    if (s.value > kLastStep)
        return note + " 在搜索的最后一步（" + WrittenComputed(kLastStep) + "）之上 " +
               StepsText(s.value - kLastStep) + " 步处，搜索范围内没有一步达到目标。";
    if (s.value < setting.scan.firstStep - 1.0)
        return note + " 在搜索的第一步（" + WrittenComputed(setting.scan.firstStep) + "）之下 " +
               StepsText(setting.scan.firstStep - s.value) + " 步处。";
    const auto step = static_cast<std::int16_t>(
        std::clamp<double>(std::round(s.value), setting.scan.firstStep, kLastStep));
    return note + " 在搜索范围之内，但单精度的累加没有达到目标：" +
           SumAgainstTrue(setting, step, sumAt(step));
}

// Where the exact solutions lie from the steps the search tried, and why the search did not
// bracket them, measured from the numbers.
void NoteWhereTheSolutionLies(Working& working, const SearchSetting& setting, const SearchEnd& end,
                              const std::function<float(std::int16_t)>& sumAt) {
    if (!working.exact || working.exact->solutions.empty())
        return;
    ExactSolution& exact = *working.exact;
    const bool met = end.kind == SearchEnd::Kind::Met;
    const double x1 = met ? end.step - 1.0 : setting.scan.firstStep;
    const double x2 = met ? end.step : kLastStep;
    const RealSolution& s = NearestSolution(exact, x1, x2);
    if (met && exact.solutions.size() > 1)
        exact.notes.push_back("搜索的两步 " + StepText(setting, x1) + " 与 " +
                              StepText(setting, x2) + " 旁的解是 " + setting.stepName + " = " +
                              s.digits + " " + setting.stepUnit + "。");
    const std::string where =
        met ? BesideTheBracket(working, setting, end, s) : BeyondTheSteps(setting, end, s, sumAt);
    if (where.empty())
        return;
    exact.notes.push_back(where);
    if (const std::string stalled = StalledSums(working.steps); !stalled.empty())
        exact.notes.push_back(stalled);
}

void RecordChart(Working& working, const SearchSetting& setting) {
    ChartData& chart = working.chart;
    chart.xLabel = setting.stepName + " (" + setting.stepUnit + ")";
    chart.yLabel = setting.sumName;
    chart.target = setting.scan.target;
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
        chart.reading = ChartPoint{*working.result, setting.scan.target};
        include(*working.result);
    }
    if (working.exact)
        for (const RealSolution& s : working.exact->solutions) {
            chart.exact.push_back({s.value, setting.exactTarget});
            include(s.value);
        }
    if (from <= setting.lowest)
        from = setting.lowest + (to - setting.lowest) / 1000;
    if (from < to)
        chart.curve = SampleCurve(from, to, setting.value);
}

} // namespace

void RecordSearch(Working& working, const SearchSetting& setting, const SearchEnd& end,
                  const std::optional<double>& reading, const Outcome& outcome,
                  std::vector<SearchStep> steps, const std::function<float(std::int16_t)>& sumAt) {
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
    NoteWhereTheSolutionLies(working, setting, end, sumAt);
    RecordChart(working, setting);
}

} // namespace calc
