#pragma once

#include "calc/Outcome.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

class QLineEdit;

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

// Writes the result of a press into its field: prefix + NumberText of the value, or, when
// there is no value, the message that says why, after which the field is cleared.
void ShowOutcome(QLineEdit* resultField, const calc::Outcome& outcome, const QString& prefix = {});

// Clears the fields in the order given, as every reset does.
void ClearFields(std::initializer_list<QLineEdit*> fields);
