#pragma once

#include "notebook/PressEntry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

// A press as JSON, the one form in which the history keeps its inputs and marks, the
// notebook keeps its presses, and `orvanta --history` writes them. Keys are English and
// stable; texts are kept exactly. The time is ISO 8601 in UTC with milliseconds.

QJsonArray InputsToJson(const QList<PressInput>& inputs);
QList<PressInput> InputsFromJson(const QJsonArray& array);
QJsonArray MarksToJson(const QList<PressMark>& marks);
QList<PressMark> MarksFromJson(const QJsonArray& array);

QJsonObject PressEntryToJson(const PressEntry& entry);
// Empty when the object is not a press: no valid time, or a member of the wrong type.
std::optional<PressEntry> PressEntryFromJson(const QJsonObject& object);

// A time as stored: UTC, milliseconds, "2026-12-13T06:05:00.123Z".
QString UtcTimeText(const QDateTime& time);
