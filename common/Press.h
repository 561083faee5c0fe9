#pragma once

#include "calc/Outcome.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

// Reads the values of one press. A value that cannot be held (beyond single precision,
// a count outside 16 bits, a field beyond the double range) marks the press as out of
// range; the handler then reports that instead of checking or computing.
class FieldReader {
  public:
    float held(const QString& text);
    float held(const QLineEdit* field);
    std::int16_t count(const QString& text);
    std::int16_t count(const QLineEdit* field);
    double value(const QLineEdit* field); // the double field value itself

    bool inRange() const { return inRange_; }

  private:
    bool inRange_ = true;
};

// Ends a press whose inputs could not all be held: the out-of-range message, and the
// result field cleared. Returns whether the press may go on.
bool InputsHeld(const FieldReader& reader, QLineEdit* resultField);

// Ends a press whose sign check failed: the retry message, then the group's reset.
// Returns whether the press may go on.
bool SignCheckPassed(bool passes, QWidget* group, const std::function<void()>& reset);

// Writes the result of a press into its field: prefix + NumberText of the value, or, when
// there is no value, the message that says why, after which the field is cleared.
void ShowOutcome(QLineEdit* resultField, const calc::Outcome& outcome, const QString& prefix = {});

// Clears the fields in the order given, as every reset does.
void ClearFields(std::initializer_list<QLineEdit*> fields);
