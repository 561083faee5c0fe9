#pragma once

// The roles this test program plays as a child of its own tests: "--record" writes presses
// through a HistoryRecorder, reporting each one committed; "--read-only" opens a history
// folder as a user who may not write there, and reports what the store says; "--session"
// keeps a history as a running calculator does, told what to do line by line on its
// standard input; "--hold-lock" holds the history's write lock for a while.

#include <QString>
#include <QStringList>

namespace notebook_child {
inline const QString kRecord = QStringLiteral("--record");      // FOLDER COUNT
inline const QString kReadOnly = QStringLiteral("--read-only"); // FOLDER
// FOLDER. Reads lines: "window" opens a reader as the history window does ("window" back),
// "press N" records N presses ("recorded ID" for each, then "pressed"), "quit" closes the
// reader, then the recorder, and exits. Says "opened" once the recorder has opened.
inline const QString kSession = QStringLiteral("--session");
// FOLDER MS: takes the history's write lock, says "holding", keeps it MS milliseconds.
inline const QString kHoldLock = QStringLiteral("--hold-lock");
// The exit code of a child that could not give up root's rights: the test is skipped.
inline constexpr int kCannotDropRoot = 77;

// Runs the role named in the arguments and returns its exit code, or -1 when the
// arguments name none.
int Run(const QStringList& arguments);
} // namespace notebook_child
