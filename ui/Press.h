#pragma once

#include "calc/Decimal.h"
#include "calc/Outcome.h"
#include "calc/Working.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class QLineEdit;
class QWidget;
class WorkingRecord;

// One press of a compute button, from the field texts to the result field: it reads the
// values, ends the press with the right message when they cannot be used, and shows what
// the computation gave. The computation records its working in working().
class Press {
  public:
    // group: the calculator group pressed; resultField: where its answer goes; record: where
    // the working of the press is kept for showing; reset: what the group does when the sign
    // check fails.
    Press(QWidget* group, QLineEdit* resultField, WorkingRecord* record,
          std::function<void()> reset);

    // The values of the press. A value that cannot be held (beyond single precision, a
    // count outside 16 bits, a field beyond the double range) reads as 0 and marks the
    // press as out of range.
    // A text that is not a field's (a prompt's answer) is named for the working.
    // Every text read is kept for the marks of doubt that the end of the press sets.
    float held(const QString& text, const QString& name);
    float held(QLineEdit* field);
    std::int16_t count(const QString& text, const QString& name);
    std::int16_t count(QLineEdit* field);
    double value(QLineEdit* field); // the field's value in double precision
    // The same, together with the number exactly as typed, for the working's exact solution.
    calc::Typed<float> typedHeld(const QString& text, const QString& name);
    calc::Typed<float> typedHeld(QLineEdit* field);
    calc::Typed<double> typedValue(QLineEdit* field);

    // Whether the press goes on to compute. It ends, with a message, when a value read so
    // far is out of range (the result field is cleared), or when the sign check fails: the
    // product of the checked values, rounded to single precision, is not above 0 (the
    // retry message, then the group's reset).
    bool goesOn(double signProduct);
    // As goesOn, with the product compared in double precision.
    bool goesOnInDouble(double signProduct);

    // Whether every value read so far could be held: a computation is worth starting.
    bool allRead() const { return inRange_; }

    // Where the computation records how it reached its outcome.
    calc::Working* working() { return &working_; }

    // Ends the press: prefix + the number text of the value in the result field, or the
    // message that says why there is none, after which the field is cleared. A value read
    // out of range since goesOn was asked is reported as such instead. Either way the
    // working is recorded with what the field shows, and what is doubtful is marked (before
    // any message opens): a doubtful answer on the result field, a field read only in part
    // on that field, a prompt's answer read only in part on the result field.
    void show(const calc::Outcome& outcome, const QString& prefix = {});

  private:
    // A text the press read: a field's, or a prompt's answer with its name.
    struct ReadText {
        QLineEdit* field = nullptr;
        QString text;
        QString name;
    };
    float holdText(const QString& text, const QString& name);
    std::int16_t countText(const QString& text, const QString& name);
    // The field's text, kept as read.
    QString readField(QLineEdit* field);
    // The doubts about the answers typed into prompts: they go on the result field.
    QStringList promptDoubts() const;
    void markDoubts();

    bool goesOnIf(bool signCheckPasses);
    // Notes a value that could not be read, for the working: what it is, and why not.
    void markOutOfRange(bool inRange, const QString& name, const char* limit);
    // The working of a press that computed nothing.
    calc::Working nothingComputed(const QString& why) const;

    QWidget* group_;
    QLineEdit* resultField_;
    std::function<void()> reset_;
    WorkingRecord* record_;
    bool inRange_ = true;
    QStringList outOfRange_; // each value that could not be read, with its limit
    std::vector<ReadText> read_;
    calc::Working working_;
};

// Clears the fields in the order given, as every reset does.
void ClearFields(std::initializer_list<QLineEdit*> fields);
