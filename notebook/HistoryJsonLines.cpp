/*
 * Turns one press into a single compact JSON object followed by a newline. Its inputs become an
 * array of objects, and its time is written as local time with the offset shown.
 */
#include "notebook/HistoryJsonLines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Local time that names its offset: "2026-12-13T14:05:00.123+08:00".
QString localTimeText(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    // Rebased onto a fixed offset equal to the local one, so that the ISO text writes that offset
    // out after the time.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

} // namespace

QByteArray HistoryJsonLine(const PressEntry& entry) {
    QJsonArray inputs;
    for (const PressInput& input : entry.inputs)
        inputs.append(QJsonObject{{QStringLiteral("label"), input.label},
                                  {QStringLiteral("typed"), input.typed},
                                  {QStringLiteral("cancelled"), input.cancelled}});
    const QJsonObject line{{QStringLiteral("time"), localTimeText(entry.time)},
                           {QStringLiteral("page"), entry.page},
                           {QStringLiteral("group"), entry.group},
                           {QStringLiteral("button"), entry.button},
                           {QStringLiteral("inputs"), inputs},
                           {QStringLiteral("result"), entry.result},
                           {QStringLiteral("message"), entry.message}};
    // Compact output keeps the object on one line, so the appended newline ends exactly one
    // record.
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}
