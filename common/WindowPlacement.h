#pragma once

#include <QRect>
#include <QSize>

// Where a window goes on a screen whose free area is `available`, so that the part `keep` of
// the window at `owner` (the group just pressed) stays in view: beside the owner where the
// screen has room for at least the window's minimum size (to its right, else its left, else
// below it, else above it), narrower or lower than its size where the room is; else beside
// `keep` over the rest of the owner, in the same order; and only where none of these has room
// for its minimum, in the largest of them, as large as its minimum. Beside a window it keeps
// that window's top, and below or above its left edge, as far as the screen allows. Sizes and
// the result are of frames.
QRect PlaceWindow(const QRect& owner, const QRect& keep, const QSize& size, const QSize& minimum,
                  const QRect& available, int gap = 8);
