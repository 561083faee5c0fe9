#include "working/WorkingSummary.h"

QStringList WorkingSummary(const QString& workingText) {
    QStringList lines;
    for (const QString& line : workingText.split(QLatin1Char('\n'))) {
        const bool answer =
            line.startsWith(QStringLiteral("结果：")) || line.startsWith(QStringLiteral("原因："));
        const bool exact =
            line.startsWith(QStringLiteral("精确解")) || line.startsWith(QStringLiteral("共"));
        if (answer || exact)
            lines << line;
    }
    return lines;
}
