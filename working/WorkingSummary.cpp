#include "working/WorkingSummary.h"

#include "working/WorkingText.h"

namespace {

// "结果：<name> = <the digits displayed> <unit>", as the working writes its result.
QString ResultLine(const calc::Working& working, const QString& displayed) {
    QString value = displayed.trimmed();
    if (!working.resultUnit.empty())
        value += QLatin1Char(' ') + QString::fromStdString(working.resultUnit);
    const QString name = QString::fromStdString(working.resultName);
    return QStringLiteral("结果：") +
           (name.isEmpty() ? value : name + QStringLiteral(" = ") + value);
}

} // namespace

QStringList WorkingSummary(const calc::Working& working, const QString& displayed) {
    QStringList lines;
    const bool shown = !displayed.trimmed().isEmpty();
    if (shown)
        lines << ResultLine(working, displayed);
    for (const QString& line : WorkingText(working, displayed).split(QLatin1Char('\n'))) {
        const bool why = !shown && line.startsWith(QStringLiteral("原因："));
        const bool exact =
            line.startsWith(QStringLiteral("精确解")) || line.startsWith(QStringLiteral("共"));
        if (why || exact)
            lines << line;
    }
    return lines;
}
