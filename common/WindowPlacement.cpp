#include "common/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// from, moved as little as needed so that a span of length starting there ends by last;
// first where the span is longer than the room.
int Within(int from, int length, int first, int last) {
    return std::max(first, std::min(from, last + 1 - length));
}

// The four places beside `next` on the screen, right, left, below and above, each as large as
// the screen leaves and the size asks, or its room where that is less than the minimum.
struct Beside {
    QRect place;
    bool fits = false; // room for the minimum size
};

std::array<Beside, 4> PlacesBeside(const QRect& next, const QSize& size, const QSize& minimum,
                                   const QRect& available, int gap) {
    const QSize fitted = size.boundedTo(available.size());
    const int top = Within(next.top(), fitted.height(), available.top(), available.bottom());
    const int left = Within(next.left(), fitted.width(), available.left(), available.right());
    const int right = available.right() - next.right() - gap;
    const int before = next.left() - gap - available.left();
    const int below = available.bottom() - next.bottom() - gap;
    const int above = next.top() - gap - available.top();
    const int height = fitted.height(), width = fitted.width();
    return {{
        {{next.right() + 1 + gap, top, std::min(width, right), height}, right >= minimum.width()},
        {{next.left() - gap - std::min(width, before), top, std::min(width, before), height},
         before >= minimum.width()},
        {{left, next.bottom() + 1 + gap, width, std::min(height, below)},
         below >= minimum.height()},
        {{left, next.top() - gap - std::min(height, above), width, std::min(height, above)},
         above >= minimum.height()},
    }};
}

std::optional<QRect> FirstThatFits(const std::array<Beside, 4>& places) {
    for (const Beside& b : places)
        if (b.fits)
            return b.place;
    return std::nullopt;
}

} // namespace

QRect PlaceWindow(const QRect& owner, const QRect& keep, const QSize& size, const QSize& minimum,
                  const QRect& available, int gap) {
    if (const auto beside = FirstThatFits(PlacesBeside(owner, size, minimum, available, gap)))
        return *beside;
    const auto besideKeep = PlacesBeside(keep, size, minimum, available, gap);
    if (const auto place = FirstThatFits(besideKeep))
        return *place;
    // No room anywhere: the largest place beside the group, grown to the minimum size.
    const Beside* largest = &besideKeep[0];
    for (const Beside& b : besideKeep)
        if (std::max(0, b.place.width()) * std::max(0, b.place.height()) >
            std::max(0, largest->place.width()) * std::max(0, largest->place.height()))
            largest = &b;
    QRect place = largest->place;
    place.setSize(place.size().expandedTo(minimum));
    place.moveLeft(Within(place.left(), place.width(), available.left(), available.right()));
    place.moveTop(Within(place.top(), place.height(), available.top(), available.bottom()));
    return place;
}
