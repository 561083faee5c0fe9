#include "common/WorkingText.h"

// A bare rendering: the title and the shown result only.
QString WorkingText(const calc::Working& working, const QString& displayed) {
    return QString::fromStdString(working.title) + QLatin1Char('\n') + displayed;
}
