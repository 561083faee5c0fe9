#pragma once

#include "notebook/PressEntry.h"

#include <QObject>

// Where a window's finished presses go: each press, once it has shown its result or its
// message, hands its entry here with the group that made it. A window without one records
// nothing. The application completes the entry (page and group captions) and records it.
class PressLog : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // The log of the window that holds group, or nullptr.
    static PressLog* Of(const QObject* window);

    void add(QObject* group, const PressEntry& entry) { emit pressed(group, entry); }
    // The marks of the group's latest press changed: its exact solution arrived.
    void updateMarks(QObject* group, const QList<PressMark>& marks) {
        emit marksChanged(group, marks);
    }

  signals:
    void pressed(QObject* group, const PressEntry& entry);
    void marksChanged(QObject* group, const QList<PressMark>& marks);
};
