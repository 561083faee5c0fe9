#pragma once

#include <vector>

// One axis of a factor table in whole units (hundredths of a percent for the rates, periods
// for the periods): the entries first, first + step, … up to last. Whole units keep every
// entry exact, so a rate asked for either is a column or is not.
struct TableAxis {
    int first = 0;
    int step = 1;
    int last = 0;

    // At least one entry: a last below first shows first alone.
    int count() const { return last < first ? 1 : (last - first) / step + 1; }
    int at(int index) const { return first + index * step; }
    // The index of the entry equal to value, or −1 when there is none.
    int indexOf(int value) const;

    bool operator==(const TableAxis&) const = default;
};

// The axis changed as little as it can so that each of values (one or two) is an entry,
// with at most maxCount entries. Values on the axis's grid only widen its ends; others
// shorten the step to the largest one that reaches them from first, so every entry shown
// before stays. When that makes too many entries, the axis keeps the step and narrows to
// maxCount entries holding the values, as close to its old first as it can; when even that
// cannot hold two values, its step becomes their distance.
TableAxis AxisHolding(const TableAxis& axis, const std::vector<int>& values, int maxCount);
