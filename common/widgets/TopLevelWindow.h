#pragma once

class QSize;
class QWidget;

// Places a window of its own beside `owner` (the calculator) by PlaceWindow, never over
// `keep` (the group pressed, or the owner itself), at `size` where the screen has room and
// never below `minimum`. A window's frame is known only once it is shown: this one's is taken
// to be the owner's.
void PlaceBesideOwner(QWidget* window, const QWidget* owner, const QWidget* keep, const QSize& size,
                      const QSize& minimum);

// Shows a window of its own, restored if it was minimized, in front and with the keyboard.
void BringToFront(QWidget* window);
