#pragma once

// The roles this test program plays as a child of its own tests: "--record" writes presses
// through a HistoryRecorder, reporting each one committed; "--read-only" opens a history
// folder as a user who may not write there, and reports what the store says.

#include <QString>
#include <QStringList>

namespace notebook_child {
inline const QString kRecord = QStringLiteral("--record");      // FOLDER COUNT
inline const QString kReadOnly = QStringLiteral("--read-only"); // FOLDER
// The exit code of a child that could not give up root's rights: the test is skipped.
inline constexpr int kCannotDropRoot = 77;

// Runs the role named in the arguments and returns its exit code, or -1 when the
// arguments name none.
int Run(const QStringList& arguments);
} // namespace notebook_child
