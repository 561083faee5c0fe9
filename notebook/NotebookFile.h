#pragma once

#include "notebook/Notebook.h"

#include <QString>
#include <optional>

// The notebook file (作业本), "*.orvanta-notebook": one SQLite file, whole at rest (rollback
// journal, no -wal beside it), that a student can send and open on another machine.
// Its header says whose and which it is: PRAGMA application_id is kNotebookApplicationId
// ("OrvN"), PRAGMA user_version the layout's version. Version 1 has one table:
//   problem(position, title, problem_text, entry): one row per problem in order; entry is the
//   press as a JSON object (PressEntryJson.h), its time in UTC.
// A file is checked before it is read, as immutable (no lock, no journal made beside it), so
// that a refused one stays byte for byte as it was.
inline constexpr qint32 kNotebookApplicationId = 0x4F72764E; // "OrvN"
inline constexpr int kNotebookVersion = 1;

// The extension of notebook files, for the file dialogs: ".orvanta-notebook".
QString NotebookExtension();

// A notebook read from a file, or, in Chinese, why it was not.
struct NotebookOpening {
    std::optional<Notebook> notebook;
    QString refusal; // "作业本文件已损坏，无法打开：…", empty when opened
};

NotebookOpening OpenNotebook(const QString& path);

// Saves the notebook as path, replacing any file there only once the new one is complete (a
// failed save leaves the old file as it was). Returns why it failed, in Chinese, or empty.
QString SaveNotebook(const Notebook& notebook, const QString& path);
