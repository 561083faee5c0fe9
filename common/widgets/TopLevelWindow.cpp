/*
 * Places and sizes a window beside its owner, working in frame geometry by adding the owner's
 * frame margins before PlaceWindow and removing them after.
 */
#include "common/widgets/TopLevelWindow.h"

#include "common/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

void PlaceBesideOwner(QWidget* window, const QWidget* owner, const QWidget* keep, const QSize& size,
                      const QSize& minimum) {
    const QRect ownerFrame = owner->frameGeometry();
    // Frame margins: for example, an outer size of 1010×840 around an inner 1000×800 gives 10×40.
    const QSize frame = ownerFrame.size() - owner->geometry().size();
    const QRect keepFrame =
        keep == owner ? ownerFrame : QRect(keep->mapToGlobal(QPoint(0, 0)), keep->size());
    const QRect place = PlaceWindow(ownerFrame, keepFrame, size + frame, minimum + frame,
                                    owner->screen()->availableGeometry());
    window->resize(place.size() - frame);
    window->move(place.topLeft());
}

void BringToFront(QWidget* window) {
    // showNormal undoes the minimizing; show alone would leave the window minimized.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}
