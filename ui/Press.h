#pragma once

#include "calc/Decimal.h"
#include "calc/Working.h"
#include "common/FieldValue.h"
#include "notebook/PressEntry.h"
#include "working/WorkingRecord.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

// One press of a compute button, from the field texts to the result field: it reads each
// value once, ends the press with the right message when they cannot be used, and shows
// what the computation gave, recording its working. Once over, it hands what was typed and
// what came of it to the window's press log (PressLog), where there is one.
class Press {
  public:
    // group: the calculator group pressed; resultField: where its answer goes; record: where
    // the working of the press is kept for showing; reset: what the group does when the sign
    // check fails.
    Press(QWidget* group, QLineEdit* resultField, WorkingRecord* record,
          std::function<void()> reset);
    ~Press();
    Press(const Press&) = delete;
    Press& operator=(const Press&) = delete;

    // The values of the press, each read once from its field's text (or a prompt's answer,
    // named for the working): held in single precision, as a count, in double precision,
    // and with the number exactly as typed for the working's exact solution. A value that
    // cannot be held (beyond single precision, a count outside 16 bits, a field beyond the
    // double range) reads as 0 and marks the press as out of range.
    float held(QLineEdit* field);
    std::int16_t count(QLineEdit* field);
    std::int16_t count(const QComboBox* list);
    calc::Typed<float> typedHeld(QLineEdit* field);
    // A prompt's answer (nothing where it was cancelled), named for the working.
    calc::Typed<float> typedHeld(const std::optional<QString>& answer, const QString& name);
    calc::Typed<double> typedValue(QLineEdit* field);

    // Whether the press goes on to compute. It ends, with a message, when a value read so
    // far is out of range (the result field is cleared), or when the sign check fails: the
    // product of the checked values, rounded to single precision, is not above 0 (the
    // retry message, then the group's reset).
    bool goesOn(double signProduct);
    // As goesOn, with the product compared in double precision.
    bool goesOnInDouble(double signProduct);

    // Whether every value read so far could be held: a computation is worth starting.
    bool allRead() const { return unread_.unreadable.isEmpty(); }

    // Ends the press: prefix + the number text of the outcome in the result field, or the
    // message that says why there is none, after which the field is cleared. A value read
    // out of range since goesOn was asked is reported as such instead. Either way the
    // working is recorded with what the field shows, and what is doubtful is marked (before
    // any message opens).
    void show(calc::Computed computed, const QString& prefix = {});
    // Ends a press that computed nothing because a value could not be read.
    void showUnread();

  private:
    // A text the press read: a field's, or a prompt's answer with its name.
    struct Read {
        QLineEdit* field = nullptr;
        QString name;
        FieldReading reading;
    };
    const FieldReading& read(QLineEdit* field);
    const FieldReading& read(const QString& text, const QString& name, PressInput input);
    float hold(const Read& read);
    std::int16_t countOf(const Read& read);
    // Notes a value that could not be read, for the working: which, and why not.
    void markUnreadable(bool readable, const QString& name, NothingComputed::Limit limit);
    bool goesOnIf(bool signCheckPasses);
    void showMessage(const QString& text);
    // What the press leaves in the history: the inputs read so far, the result field's text,
    // the message and the marks now on the group's fields.
    PressEntry entry() const;
    QStringList promptDoubts() const;
    void markDoubts();

    QWidget* group_;
    QLineEdit* resultField_;
    std::function<void()> reset_;
    WorkingRecord* record_;
    std::vector<Read> read_;
    NothingComputed unread_; // each value that could not be read, with its limit
    QStringList cancelled_;  // the names of the prompts cancelled
    PressEntry entry_;       // what was typed and shown, as far as the press has gone
};

// Clears the fields in the order given, as every reset does.
void ClearFields(std::initializer_list<QLineEdit*> fields);
