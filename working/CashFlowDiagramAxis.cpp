#include "working/CashFlowDiagramAxis.h"

#include "common/NumberText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

// The first periods a long series keeps ahead of "…", as textbooks write 0 1 2 3 … n.
constexpr int kLeadingPeriods = 3;
// An arrow later than this is not drawn: no axis reaches it.
constexpr double kLatestTime = 1e9;
// A time is written with up to this many digits: whole periods in full, never in powers of
// ten.
constexpr int kTimeDigits = 12;

// How one arrow looks at its period: where in the period, which way, its label, whether
// unknown.
struct ArrowLook {
    double offset;
    bool up;
    bool unknown;
    QString label;

    auto tied() const { return std::tie(offset, up, unknown, label); }
    bool operator==(const ArrowLook& other) const { return tied() == other.tied(); }
    bool operator<(const ArrowLook& other) const { return tied() < other.tied(); }
};

// One arrow's look at its period.
struct PeriodArrow {
    int period;
    ArrowLook look;

    bool operator<(const PeriodArrow& other) const {
        return std::tie(period, look) < std::tie(other.period, other.look);
    }
};

// What each period with arrows shows: its arrows' looks, one period after another, in an
// order that makes two periods that look alike compare equal. Periods without arrows all look
// alike, empty, and are not held. One flat list, since a long series has an arrow at each of
// tens of thousands of periods.
class Looks {
  public:
    Looks(const CashFlow& flow, int end) {
        arrows_.reserve(static_cast<std::size_t>(flow.arrows.size()));
        for (const CashFlowArrow& arrow : flow.arrows) {
            if (!CashFlowOnAxis(arrow, end))
                continue;
            const int period = CashFlowPeriodOf(arrow.time);
            arrows_.push_back(
                {period, {arrow.time - period, arrow.direction >= 0, arrow.unknown, arrow.label}});
        }
        // Arrows mostly come in order of time: only the few at one period need sorting then.
        const auto byPeriod = [](const PeriodArrow& a, const PeriodArrow& b) {
            return a.period < b.period;
        };
        if (!std::is_sorted(arrows_.begin(), arrows_.end(), byPeriod))
            std::stable_sort(arrows_.begin(), arrows_.end(), byPeriod);
        for (std::size_t i = 0; i < arrows_.size(); ++i)
            if (i == 0 || arrows_[i].period != arrows_[i - 1].period)
                starts_.push_back(i);
        starts_.push_back(arrows_.size());
        for (std::size_t k = 0; k + 1 < starts_.size(); ++k)
            if (starts_[k + 1] - starts_[k] > 1)
                std::sort(arrows_.begin() + static_cast<std::ptrdiff_t>(starts_[k]),
                          arrows_.begin() + static_cast<std::ptrdiff_t>(starts_[k + 1]));
    }

    // The periods with arrows, in order: the k-th of them, and how many there are.
    std::size_t count() const { return starts_.size() - 1; }
    int period(std::size_t k) const { return arrows_[starts_[k]].period; }

    // Whether the k-th and the j-th period with arrows look alike.
    bool alike(std::size_t k, std::size_t j) const {
        if (starts_[k + 1] - starts_[k] != starts_[j + 1] - starts_[j])
            return false;
        for (std::size_t a = starts_[k], b = starts_[j]; a < starts_[k + 1]; ++a, ++b)
            if (!(arrows_[a].look == arrows_[b].look))
                return false;
        return true;
    }

  private:
    std::vector<PeriodArrow> arrows_;
    std::vector<std::size_t> starts_; // where each period's arrows begin, and the end
};

// The periods no elision may hide: both ends, each period that looks unlike a neighbour, and
// the period after an arrow that falls between two. Only a period with arrows, or an empty
// one beside it, can look unlike a neighbour.
std::set<int> PeriodsThatDiffer(const CashFlow& flow, int end) {
    const Looks looks(flow, end);
    std::set<int> periods{0, end};
    const auto keep = [&](int period) {
        if (period > 0 && period < end)
            periods.insert(period);
    };
    // A period with arrows differs from an empty neighbour, and from one with other arrows.
    for (std::size_t k = 0; k < looks.count(); ++k) {
        const int period = looks.period(k);
        const bool arrowsBefore = k > 0 && looks.period(k - 1) == period - 1;
        const bool arrowsAfter = k + 1 < looks.count() && looks.period(k + 1) == period + 1;
        if (!arrowsBefore || !looks.alike(k, k - 1) || !arrowsAfter || !looks.alike(k, k + 1))
            keep(period);
        if (!arrowsBefore)
            keep(period - 1);
        if (!arrowsAfter)
            keep(period + 1);
    }
    for (const CashFlowArrow& arrow : flow.arrows)
        if (CashFlowOnAxis(arrow, end) && arrow.time != std::floor(arrow.time))
            periods.insert(CashFlowPeriodOf(arrow.time) + 1);
    return periods;
}

// Whether the axis breaks between two shown periods: where the number of periods is
// unknown, between the half read from 0 and the half read from n.
bool BreaksBetween(const CashFlow& flow, int end, int before, int after) {
    return flow.periodsUnknown && before <= end / 2 && after > end / 2;
}

// The axis showing the given periods. A single period left out is shown rather than
// replaced by "…", which takes as much room.
CashFlowAxis AxisOf(const CashFlow& flow, int end, const std::set<int>& periods) {
    CashFlowAxis axis;
    int before = -1;
    for (int period : periods) {
        if (before >= 0) {
            if (BreaksBetween(flow, end, before, period) || period - before > 2)
                axis << CashFlowSlot::Elision(before + 1, period - 1);
            else if (period - before == 2)
                axis << CashFlowSlot::Tick(before + 1);
        }
        axis << CashFlowSlot::Tick(period);
        before = period;
    }
    return axis;
}

// The first and the last of the periods, a few more of them ahead of "…" than after it.
std::set<int> Ends(const std::set<int>& periods, int count) {
    const std::vector<int> all(periods.begin(), periods.end());
    const int leading = (count + 1) / 2;
    std::set<int> kept(all.begin(), all.begin() + leading);
    kept.insert(all.end() - (count - leading), all.end());
    return kept;
}

} // namespace

int CashFlowAxisEnd(const CashFlow& flow) {
    double end = std::max(flow.periods, flow.periodsUnknown ? 1 : 0);
    for (const CashFlowArrow& arrow : flow.arrows)
        if (arrow.time > end && arrow.time <= kLatestTime)
            end = std::ceil(arrow.time);
    return static_cast<int>(end);
}

bool CashFlowOnAxis(const CashFlowArrow& arrow, int end) {
    return arrow.time >= 0 && arrow.time <= end;
}

int CashFlowPeriodOf(double time) {
    return static_cast<int>(std::floor(time));
}

QString CashFlowTimeText(const CashFlow& flow, int end, double time) {
    if (!flow.periodsUnknown || time <= end / 2)
        return TimeText(time, kTimeDigits);
    if (time == end)
        return QStringLiteral("n");
    return QStringLiteral("n−") + TimeText(end - time, kTimeDigits);
}

QList<CashFlowAxis> CashFlowAxisChoices(const CashFlow& flow, int maxSlots) {
    const int end = CashFlowAxisEnd(flow);
    const std::set<int> differing = PeriodsThatDiffer(flow, end);
    std::set<int> padded = differing;
    for (int period = 0; period <= std::min(kLeadingPeriods, end); ++period)
        padded.insert(period);
    padded.insert(std::max(end - 1, 0));

    QList<CashFlowAxis> candidates;
    if (!flow.periodsUnknown && end < maxSlots) {
        std::set<int> every;
        for (int period = 0; period <= end; ++period)
            every.insert(period);
        candidates << AxisOf(flow, end, every);
    }
    candidates << AxisOf(flow, end, padded) << AxisOf(flow, end, differing);
    for (int count = static_cast<int>(differing.size()) - 1; count >= 2; --count)
        candidates << AxisOf(flow, end, Ends(differing, count));

    QList<CashFlowAxis> choices;
    for (const CashFlowAxis& axis : candidates)
        if (axis.size() <= maxSlots && !choices.contains(axis))
            choices << axis;
    if (choices.isEmpty() || choices.last() != candidates.last())
        choices << candidates.last();
    return choices;
}
