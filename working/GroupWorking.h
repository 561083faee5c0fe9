#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;
class WorkingRecord;

// Gives a calculator group the record its presses write their working into, the action
// that shows it ("计算过程…", from the result fields' menus and the group's key), and
// result tooltips that hold the whole result and say how to open the working. Each change of
// the record (a press, a reset) takes the marks of doubt off the group's fields.
WorkingRecord* AddWorking(QWidget* group, const QString& caption, QList<QLineEdit*> resultFields);

// Marks the field where the record's latest press wrote its answer with what is doubtful about
// that answer (AnswerDoubtClauses) and about the amounts its prompts read, if anything. A
// group's press marks it at once, and again when its exact solution arrives, unless the
// field was edited by hand meanwhile: that mark stays.
void MarkAnswer(QLineEdit* field, const WorkingRecord& record);
