/*
 * Converts press entries to and from JSON objects with fixed English keys. The ToJson functions
 * write every member. PressEntryFromJson refuses an object whose time is unreadable or whose
 * members have the wrong type, and then fills its lists through InputsFromJson and MarksFromJson.
 * Those two list readers do not check their elements; an element of the wrong kind reads as empty
 * values.
 */
#include "notebook/PressEntryJson.h"

namespace {

// A member that must be text when present.
bool readText(const QJsonObject& object, const char* key, QString* text) {
    // An absent member leaves *text untouched, so the entry's field stays a null QString. A
    // present member that is not a string, such as a number or null, fails the whole read.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return true;
    if (!value.isString())
        return false;
    *text = value.toString();
    return true;
}

} // namespace

QJsonArray InputsToJson(const QList<PressInput>& inputs) {
    QJsonArray array;
    for (const PressInput& input : inputs)
        array.append(QJsonObject{{QStringLiteral("key"), input.key},
                                 {QStringLiteral("label"), input.label},
                                 {QStringLiteral("typed"), input.typed},
                                 {QStringLiteral("cancelled"), input.cancelled}});
    return array;
}

QList<PressInput> InputsFromJson(const QJsonArray& array) {
    QList<PressInput> inputs;
    inputs.reserve(array.size());
    for (const QJsonValue& value : array) {
        // toObject on an element that is not an object gives an empty object, so that element
        // becomes an input with empty texts and cancelled false; an array of 3 elements always
        // yields 3 inputs.
        const QJsonObject object = value.toObject();
        inputs.append({object.value(QLatin1String("key")).toString(),
                       object.value(QLatin1String("label")).toString(),
                       object.value(QLatin1String("typed")).toString(),
                       object.value(QLatin1String("cancelled")).toBool()});
    }
    return inputs;
}

QJsonArray MarksToJson(const QList<PressMark>& marks) {
    QJsonArray array;
    for (const PressMark& mark : marks)
        array.append(
            QJsonObject{{QStringLiteral("key"), mark.key}, {QStringLiteral("note"), mark.note}});
    return array;
}

QList<PressMark> MarksFromJson(const QJsonArray& array) {
    QList<PressMark> marks;
    marks.reserve(array.size());
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        marks.append({object.value(QLatin1String("key")).toString(),
                      object.value(QLatin1String("note")).toString()});
    }
    return marks;
}

QString UtcTimeText(const QDateTime& time) {
    // Converting to UTC first makes the text end in "Z", whatever zone the time was made in.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject PressEntryToJson(const PressEntry& entry) {
    return {{QStringLiteral("id"), entry.id},
            {QStringLiteral("time"), UtcTimeText(entry.time)},
            {QStringLiteral("page"), entry.page},
            {QStringLiteral("group"), entry.group},
            {QStringLiteral("groupKey"), entry.groupKey},
            {QStringLiteral("option"), entry.option},
            {QStringLiteral("button"), entry.button},
            {QStringLiteral("inputs"), InputsToJson(entry.inputs)},
            {QStringLiteral("result"), entry.result},
            {QStringLiteral("message"), entry.message},
            {QStringLiteral("marks"), MarksToJson(entry.marks)}};
}

std::optional<PressEntry> PressEntryFromJson(const QJsonObject& object) {
    PressEntry entry;
    // toInteger gives 0 for a missing or non-numeric id, the same value as an entry not yet
    // recorded.
    entry.id = object.value(QLatin1String("id")).toInteger();
    // toUTC keeps the time in UTC as PressEntry requires, even when the stored text carries an
    // offset.
    entry.time =
        QDateTime::fromString(object.value(QLatin1String("time")).toString(), Qt::ISODateWithMs)
            .toUTC();
    const QJsonValue inputs = object.value(QLatin1String("inputs"));
    const QJsonValue marks = object.value(QLatin1String("marks"));
    // Inputs must be present as an array. Marks may be absent, and toArray on the undefined value
    // then yields an empty list.
    if (!entry.time.isValid() || !inputs.isArray() || !(marks.isArray() || marks.isUndefined()))
        return std::nullopt;
    // The || chain stops at the first mistyped member, and the whole object is refused.
    if (!readText(object, "page", &entry.page) || !readText(object, "group", &entry.group) ||
        !readText(object, "groupKey", &entry.groupKey) ||
        !readText(object, "option", &entry.option) || !readText(object, "button", &entry.button) ||
        !readText(object, "result", &entry.result) || !readText(object, "message", &entry.message))
        return std::nullopt;
    entry.inputs = InputsFromJson(inputs.toArray());
    entry.marks = MarksFromJson(marks.toArray());
    return entry;
}
