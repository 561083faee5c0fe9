/*
 * Finds values on an axis and widens it to take new ones, in whole units so every comparison is
 * exact.
 */
#include "table/TableAxis.h"

#include <algorithm>
#include <numeric>

int TableAxis::indexOf(int value) const {
    const int offset = value - first;
    if (offset < 0 || offset % step != 0 || offset / step >= count())
        return -1;
    return offset / step;
}

TableAxis AxisHolding(const TableAxis& axis, const std::vector<int>& values, int maxCount) {
    if (values.empty())
        return axis;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    int step = axis.step;
    for (int value : values)
        step = std::gcd(step, value - axis.first);
    TableAxis held{std::min(axis.first, *low), step, std::max(axis.last, *high)};
    if (held.count() <= maxCount)
        return held;
    const int span = (maxCount - 1) * step;
    if (*high - *low <= span) {
        // Keeps the old first where the span allows; otherwise it shifts only enough to hold both
        // ends.
        held.first = std::clamp(axis.first, *high - span, *low);
        held.last = std::min(held.last, held.first + span);
        return held;
    }
    step = 0;
    for (int value : values)
        step = std::gcd(step, value - *low);
    return {*low, step, *high};
}
