/*
 * Reads the fields of one press, decides whether it may go on, and writes its result. Each reader
 * clears inRange_ when a value cannot be held and returns 0 in its place, so every field can be
 * read before goesOn or goesOnInDouble looks at the flag. show then writes the result text,
 * records the working, and only after that opens a message.
 */
#include "common/Press.h"

#include "common/FieldValue.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/ResultField.h"
#include "common/ShowWorking.h"
#include "common/WorkingRecord.h"

#include <QLineEdit>
#include <cmath>

Press::Press(QWidget* group, QLineEdit* resultField, std::function<void()> reset,
             WorkingRecord* record)
    : group_(group), resultField_(resultField), reset_(std::move(reset)), record_(record) {}

float Press::held(const QString& text) {
    const auto held = HeldValue(ParseNumber(text));
    // Within a press the flag only ever turns false: a later value that holds does not restore it.
    inRange_ = inRange_ && held.has_value();
    return held.value_or(0.0f);
}

float Press::held(const QLineEdit* field) {
    return held(field->text());
}

std::int16_t Press::count(const QString& text) {
    const auto count = RoundToInteger(ParseNumber(text));
    inRange_ = inRange_ && count.has_value();
    return count.value_or(0);
}

std::int16_t Press::count(const QLineEdit* field) {
    return count(field->text());
}

double Press::value(const QLineEdit* field) {
    const double value = ParseNumber(field->text());
    // An infinite or NaN parse counts as out of range.
    inRange_ = inRange_ && std::isfinite(value);
    return std::isfinite(value) ? value : 0.0;
}

bool Press::goesOn(double signProduct) {
    // The product is rounded to single precision first, so a positive product below the float
    // range, such as 1E-50, becomes 0 and fails the check.
    return goesOnIf(static_cast<float>(signProduct) > 0.0f);
}

bool Press::goesOnInDouble(double signProduct) {
    return goesOnIf(signProduct > 0.0);
}

// Values out of range are reported before the sign check looks at them.
bool Press::goesOnIf(bool signCheckPasses) {
    // Out of range takes precedence over a failed sign check, so only one message is shown.
    if (!inRange_) {
        show(calc::Reason::InputOutOfRange);
        return false;
    }
    if (signCheckPasses)
        return true;
    ShowRetryMessage(group_->window());
    reset_();
    return false;
}

void Press::show(const calc::Outcome& outcome, const QString& prefix) {
    if (!inRange_) {
        // Nothing was computed from the values as typed: the working says which failed.
        working_ = calc::Working{};
        working_.why = ReasonText(calc::Reason::InputOutOfRange).toStdString();
    }
    // An out-of-range press shows that reason whatever outcome was passed in, and its result text
    // is empty.
    const calc::Outcome shown = inRange_ ? outcome : calc::Outcome(calc::Reason::InputOutOfRange);
    const QString text = shown.ok() ? prefix + NumberText(shown.value()) : QString();
    WriteResult(resultField_, text, ShowWorkingHint());
    // Recorded before a message opens, so that an open working window already says why.
    record_->record(working_, text);
    if (!shown.ok())
        ShowMessage(resultField_->window(), ReasonText(shown.reason()));
}

void ClearFields(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields)
        field->clear();
}
