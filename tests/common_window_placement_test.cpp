// Where the working window and the factor table open: beside the main window wherever the
// screen has room, otherwise beside the group pressed, over the rest of the main window.
#include "common/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, BesideTheMainWindowOrElseBesideTheGroup) {
    const QSize size(1000, 600);
    const QSize minimum(300, 420);
    const struct {
        const char* name;
        QRect screen;
        QRect owner;
        QRect keep; // the group pressed
        QRect expected;
    } rows[] = {
        {"1920 × 1080, to the right, narrower", {0, 0, 1920, 1080}, {743, 383, 450, 340},
         {760, 470, 420, 140}, {1201, 383, 719, 600}},
        {"1366 × 768, to the right, the top kept on the screen", {0, 0, 1366, 768},
         {458, 214, 450, 340}, {470, 300, 420, 140}, {916, 168, 450, 600}},
        {"to the left", {0, 0, 1920, 1080}, {1400, 50, 440, 320}, {1410, 100, 420, 140},
         {392, 50, 1000, 600}},
        {"below", {0, 0, 1000, 1080}, {300, 50, 440, 320}, {310, 100, 420, 140},
         {0, 378, 1000, 600}},
        {"no room beside the window: beside the group, over the rest of it", {0, 0, 800, 600},
         {100, 100, 600, 400}, {150, 300, 200, 150}, {358, 0, 442, 600}},
        {"no room anywhere: the largest place beside the group, at least its minimum",
         {0, 0, 700, 500}, {0, 0, 700, 500}, {100, 100, 500, 300}, {0, 80, 700, 420}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect place = PlaceWindow(row.owner, row.keep, size, minimum, row.screen);
        EXPECT_EQ(place, row.expected);
        EXPECT_TRUE(row.screen.contains(place));
    }
}

// The group stays in view wherever there is room for the minimum beside it.
TEST(WindowPlacement, NeverCoversTheGroupWhereThereIsRoom) {
    const QRect screen(0, 0, 1366, 768);
    for (int x = 0; x + 450 <= 1366; x += 97)
        for (int y = 0; y + 340 <= 768; y += 61) {
            const QRect owner(x, y, 450, 340);
            const QRect keep(x + 10, y + 150, 430, 140);
            const QRect place = PlaceWindow(owner, keep, {1000, 600}, {300, 420}, screen);
            EXPECT_FALSE(place.intersects(keep)) << x << "," << y;
            EXPECT_TRUE(screen.contains(place)) << x << "," << y;
        }
}

} // namespace
