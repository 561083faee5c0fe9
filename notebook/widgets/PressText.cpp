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
    if (!entry.result.trimmed().isEmpty())
        outcome << entry.result.trimmed();
    if (!entry.message.isEmpty())
        outcome << entry.message;
    return outcome.join(QStringLiteral("　"));
}

QString PressPlaceText(const PressEntry& entry) {
    QStringList place;
    for (const QString& part : {entry.page, entry.group, entry.button})
        if (!part.isEmpty())
            place << part;
    return place.join(QStringLiteral(" · "));
}
