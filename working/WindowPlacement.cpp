/*
 * Places a window's frame beside its owner. The wanted size is first cut to the free area, and the
 * fallback top and left are clamped into it by Within. Then the four sides are tried in order:
 * right, left, below, above. Each side is taken when the room it leaves, after the gap, holds the
 * minimum width or height, and the window is shrunk to that room.
 */
#include "working/WindowPlacement.h"

#include <algorithm>

namespace {

// from, moved as little as needed so that a span of length starting there ends by last;
// first where the span is longer than the room.
int Within(int from, int length, int first, int last) {
    // Example: from 900, length 300, room 0 to 1023 gives min(900, 724) = 724. A length of 2000
    // gives min(900, −976), which max lifts to 0.
    return std::max(first, std::min(from, last + 1 - length));
}

} // namespace

QRect PlaceBeside(const QRect& owner, const QSize& size, const QSize& minimum,
                  const QRect& available, int gap) {
    const QSize fitted = size.boundedTo(available.size());
    const int top = Within(owner.top(), fitted.height(), available.top(), available.bottom());
    const int left = Within(owner.left(), fitted.width(), available.left(), available.right());

    // QRect's right() is inclusive. With available right 1919, owner right 1199 and gap 8, the
    // room is 712 columns.
    const int right = available.right() - owner.right() - gap;
    if (right >= minimum.width())
        return {owner.right() + 1 + gap, top, std::min(fitted.width(), right), fitted.height()};
    const int before = owner.left() - gap - available.left();
    if (before >= minimum.width()) {
        const int width = std::min(fitted.width(), before);
        return {owner.left() - gap - width, top, width, fitted.height()};
    }
    const int below = available.bottom() - owner.bottom() - gap;
    if (below >= minimum.height())
        return {left, owner.bottom() + 1 + gap, fitted.width(), std::min(fitted.height(), below)};
    const int above = owner.top() - gap - available.top();
    if (above >= minimum.height()) {
        const int height = std::min(fitted.height(), above);
        return {left, owner.top() - gap - height, fitted.width(), height};
    }
    // No side has room: right-aligned to the free area at the clamped top, over the owner.
    return {QPoint(available.right() + 1 - fitted.width(), top), fitted};
}
