#pragma once

#include "notebook/Notebook.h"

#include <QString>
#include <atomic>
#include <optional>

// The notebook file (作业本), "*.orvanta-notebook": one SQLite file, whole at rest (rollback
// journal, no -wal beside it), that a student can send and open on another machine.
// Its header says whose and which it is: PRAGMA application_id is kNotebookApplicationId
// ("OrvN"), PRAGMA user_version the layout's version. Version 1 has one table:
//   problem(position, title, problem_text, entry): one row per problem in order; entry is the
//   press as a JSON object (PressEntryJson.h), its time in UTC.
//
// A notebook that came from elsewhere is data, never code or a trap: it is read as immutable
// (no lock, no journal made beside it, so that a refused file stays byte for byte as it
// was), defensively (no view or trigger runs, cells are checked as read, each statement has a
// time budget), only when its schema is exactly the one this program writes, and only within
// the limits below, which a real homework never reaches.
inline constexpr qint32 kNotebookApplicationId = 0x4F72764E; // "OrvN"
inline constexpr int kNotebookVersion = 1;

namespace notebook_limit {
inline constexpr qint64 kFileBytes = 64LL * 1024 * 1024;
inline constexpr int kProblems = 1000;
inline constexpr int kTitleCharacters = 1000;
inline constexpr int kProblemTextCharacters = 100000;
// A press reads at most 3 fields and 20 prompts; a field holds at most 32767 characters.
inline constexpr int kInputsPerPress = 64;
inline constexpr int kTypedCharacters = 32767;
// Captions, labels, results, messages and marks of a press.
inline constexpr int kOtherCharacters = 10000;
inline constexpr int kMarksPerPress = 64;
} // namespace notebook_limit

// The extension of notebook files, for the file dialogs: ".orvanta-notebook".
QString NotebookExtension();

// A notebook read from a file, or, in Chinese, why it was not.
struct NotebookOpening {
    std::optional<Notebook> notebook;
    QString refusal;        // "作业本文件无法打开：…", empty when opened or cancelled
    bool cancelled = false; // the caller called the reading off
};

// Reads the notebook at path. Stops, refusing nothing, as soon as cancel (when given) turns
// true; may run on any thread.
NotebookOpening OpenNotebook(const QString& path, const std::atomic<bool>* cancel = nullptr);

// Why the notebook could not be kept within the limits a file is read with, in Chinese, or
// empty.
QString NotebookBeyondLimits(const Notebook& notebook);

// Saves the notebook as path, replacing any file there only once the new one is complete (a
// failed save leaves the old file as it was). Returns why it failed, in Chinese, or empty.
QString SaveNotebook(const Notebook& notebook, const QString& path);
