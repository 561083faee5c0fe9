#include "notebook/PressLog.h"

// Only direct children are searched, so a log held deeper in the window is not found.
PressLog* PressLog::Of(const QObject* window) {
    return window ? window->findChild<PressLog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
