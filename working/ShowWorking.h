#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QLineEdit;
class QWidget;
class WorkingRecord;

inline const QString kShowWorkingText = QStringLiteral("计算过程…");

// The key that opens the working window while the focus is anywhere in a group.
QKeySequence ShowWorkingShortcut();

// Gives a group its action "计算过程…" (objectName ShowWorking): it opens the working window
// on the group's record, from the group's shortcut and from each result field's context
// menu, after the field's standard entries; the field's own actions (those added to it,
// such as "系数表…") follow. While the working window is open, each press in the group
// turns the window to the group's record.
void AddShowWorkingAction(QWidget* group, WorkingRecord* record, QList<QLineEdit*> resultFields);

// The tooltip line of a result field that says how to open the working.
QString ShowWorkingHint();
// The same for any field of the group, where only the key opens it: "按 F2 查看计算过程".
QString ShowWorkingKeyHint();

// A panel that was hidden for another: an open working window that shows the hidden panel's
// press turns to the panel now in view, so that nothing of a panel out of sight stays.
void TurnWorkingWindow(QWidget* group, WorkingRecord* hidden, WorkingRecord* shown);
