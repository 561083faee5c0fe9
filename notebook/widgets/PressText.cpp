/*
 * Turns a recorded PressEntry into the short texts that the history window and the notebook show:
 * when it was pressed, what it read, what it gave, where it was pressed, and the note that a
 * working shown again adds. Each function reads only the entry's own fields. PressPlaceText and
 * PressGroupText both go through PressRecognised, so a press with an empty group key is named by
 * kUnrecognisedPress in both places.
 */
#include "notebook/widgets/PressText.h"

#include <QStringList>

namespace {

const QString kCancelled = QStringLiteral("（已取消）");
const QString kNothingTyped = QStringLiteral("（空）");

} // namespace

QString PressTimeText(const PressEntry& entry) {
    return entry.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString PressLabelText(const QString& label) {
    QString shown = label;
    // Only ASCII spaces are removed, so "期   数" becomes "期数".
    shown.remove(QLatin1Char(' '));
    return shown;
}

QString PressInputsText(const PressEntry& entry) {
    QStringList inputs;
    for (const PressInput& input : entry.inputs)
        inputs << PressLabelText(input.label) + QStringLiteral(" = ") +
                      (input.cancelled         ? kCancelled
                       : input.typed.isEmpty() ? kNothingTyped
                                               : input.typed);
    return inputs.join(QStringLiteral("；"));
}

QString PressOutcomeText(const PressEntry& entry) {
    QStringList outcome;
    // The result is trimmed both for the emptiness test and for the text, so a result of blanks
    // alone is left out; the message is kept exactly as stored.
    if (!entry.result.trimmed().isEmpty())
        outcome << entry.result.trimmed();
    if (!entry.message.isEmpty())
        outcome << entry.message;
    return outcome.join(QStringLiteral("　"));
}

QString PressPlaceText(const PressEntry& entry) {
    QStringList place;
    const QStringList parts = PressRecognised(entry)
                                  ? QStringList{entry.page, entry.group, entry.button}
                                  : QStringList{entry.page, kUnrecognisedPress};
    // Empty parts are dropped before joining, so a missing group gives "page · button" with no
    // doubled separator.
    for (const QString& part : parts)
        if (!part.isEmpty())
            place << part;
    return place.join(QStringLiteral(" · "));
}

bool PressRecognised(const PressEntry& entry) {
    return !entry.groupKey.isEmpty();
}

QString PressGroupText(const PressEntry& entry) {
    return PressRecognised(entry) ? entry.group : kUnrecognisedPress;
}

QString ReplayNote(const PressEntry& recorded, const PressEntry& again, bool sayWhen) {
    const QString when = recorded.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QString note;
    if (sayWhen)
        note = QStringLiteral("这是历史记录中 %1 的一次计算，按当时输入的文字重新计算。").arg(when);
    // Results and messages are compared exactly, without trimming; when both match, nothing is
    // added, and with sayWhen false the note stays empty.
    if (again.result != recorded.result)
        note += QStringLiteral("记录中的结果是“%1”，这次计算得“%2”。")
                    .arg(recorded.result, again.result);
    if (again.message != recorded.message)
        note +=
            QStringLiteral("记录中的提示是“%1”，这次是“%2”。").arg(recorded.message, again.message);
    return note;
}
