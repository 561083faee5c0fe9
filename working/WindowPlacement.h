#pragma once

#include <QRect>
#include <QSize>

// Where a window goes beside a window at owner (its frame) on a screen whose free area is
// available, so that it covers none of that window: to its right where the screen has room
// for at least its minimum size, else to its left, else below it, else above it; narrower
// or lower than its size where the room is, never smaller than its minimum. Beside the
// window it keeps the window's top, and below or above its left edge, as far as the screen
// allows. Where none of these has room, it goes to the screen's right edge, over the window.
// Sizes and the result are of frames.
QRect PlaceBeside(const QRect& owner, const QSize& size, const QSize& minimum,
                  const QRect& available, int gap = 8);
