#include "common/Press.h"

#include "common/FieldValue.h"
#include "common/Messages.h"
#include "common/NumberText.h"

#include <QLineEdit>
#include <cmath>

float FieldReader::held(const QString& text) {
    const auto held = HeldValue(ParseNumber(text));
    inRange_ = inRange_ && held.has_value();
    return held.value_or(0.0f);
}

float FieldReader::held(const QLineEdit* field) {
    return held(field->text());
}

std::int16_t FieldReader::count(const QString& text) {
    const auto count = RoundToInteger(ParseNumber(text));
    inRange_ = inRange_ && count.has_value();
    return count.value_or(0);
}

std::int16_t FieldReader::count(const QLineEdit* field) {
    return count(field->text());
}

double FieldReader::value(const QLineEdit* field) {
    const double value = ParseNumber(field->text());
    inRange_ = inRange_ && std::isfinite(value);
    return std::isfinite(value) ? value : 0.0;
}

bool InputsHeld(const FieldReader& reader, QLineEdit* resultField) {
    if (reader.inRange())
        return true;
    ShowOutcome(resultField, calc::Reason::InputOutOfRange);
    return false;
}

bool SignCheckPassed(bool passes, QWidget* group, const std::function<void()>& reset) {
    if (passes)
        return true;
    ShowRetryMessage(group->window());
    reset();
    return false;
}

void ShowOutcome(QLineEdit* resultField, const calc::Outcome& outcome, const QString& prefix) {
    if (outcome.ok()) {
        resultField->setText(prefix + NumberText(outcome.value()));
        return;
    }
    ShowMessage(resultField->window(), ReasonText(outcome.reason()));
    resultField->clear();
}

void ClearFields(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields)
        field->clear();
}
