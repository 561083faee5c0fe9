// Where the working window opens: beside the main window wherever the screen has room.
#include "working/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

// Each row puts the working window, 1000 by 600 and at least 780 by 440, beside an owner on a 1920
// by 1080 screen. The expected rectangles keep an 8-pixel gap. For example, an owner whose right
// edge is 100 + 440 = 540 puts the window at x 548.
TEST(WindowPlacement, BesideTheMainWindowWhereTheScreenHasRoom) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(1000, 600);
    const QSize minimum(780, 440);
    // In "to the left", only 1920 − 1848 = 72 pixels remain to the right, so the window goes to
    // 1400 − 8 − 1000 = 392. In "above, lower", the room above is 560 − 8 = 552, which shrinks the
    // height.
    const struct {
        const char* name;
        QRect owner;
        QRect expected;
    } rows[] = {
        {"to the right", {100, 50, 440, 320}, {548, 50, 1000, 600}},
        {"to the right, narrower", {500, 50, 440, 320}, {948, 50, 972, 600}},
        {"to the left", {1400, 50, 440, 320}, {392, 50, 1000, 600}},
        {"below", {740, 50, 440, 320}, {740, 378, 1000, 600}},
        {"above, lower", {740, 560, 440, 320}, {740, 0, 1000, 552}},
        {"the top kept on the screen", {100, 900, 440, 320}, {548, 480, 1000, 600}},
        {"no room: at the screen's right edge", {100, 300, 1700, 500}, {920, 300, 1000, 600}},
    };
    for (const auto& row : rows) {
        // Names the failing row in the output, since all rows share one assertion.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PlaceBeside(row.owner, size, minimum, screen), row.expected);
    }
}

} // namespace
