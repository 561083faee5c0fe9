#pragma once

#include <QString>

// What an existing file holds, judged before it is used, on a read-only connection so that
// a file found wanting is left exactly as it was.
enum class FileVerdict {
    Missing,    // no such file
    Empty,      // nothing in it yet (0 bytes, or an SQLite file without a table)
    Usable,     // this program's file, of this version or an older one, passing quick_check
    Newer,      // this program's file, written by a newer version
    Damaged,    // this program's file (or an SQLite file) that SQLite finds malformed
    Foreign,    // not an SQLite file, or another program's
    Unreadable, // could not be read now (permissions, a lock, an I/O error): no judgement
};

struct FileCheck {
    FileVerdict verdict = FileVerdict::Missing;
    QString detail; // what SQLite or the system said, for a message
};

// How the file is read for the check.
enum class CheckReading {
    Shared, // as one of the connections that may be writing it (WAL files of others too)
    Alone,  // as a file nobody writes meanwhile: no lock, and no journal file made beside it
};

// How much of the file is checked.
enum class CheckDepth {
    Header,    // whose and which version it is
    EveryPage, // and PRAGMA quick_check, which reads every page (a quarter of a second for a
               // history of 100 000 presses)
};

// Checks path as a file of the given SQLite application_id and schema version (user_version).
FileCheck CheckSqliteFile(const QString& path, qint32 applicationId, int version,
                          CheckReading reading = CheckReading::Shared,
                          CheckDepth depth = CheckDepth::EveryPage);
