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
