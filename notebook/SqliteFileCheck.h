#pragma once

#include "notebook/SqliteConnection.h"

#include <QString>
#include <QStringList>
#include <functional>

// What an existing file holds, judged before it is used, on a read-only connection so that
// a file found wanting is left exactly as it was. Only SQLite reads the file: the size of
// the file and of its journals is all that is taken from the system.
enum class FileVerdict {
    Missing,          // no such file, and no journal of one
    Empty,            // nothing in it yet (0 bytes, or an SQLite file without a table)
    Usable,           // this program's file, of this version or an older one, passing the checks
    Newer,            // this program's file, written by a newer version
    Damaged,          // this program's file (or an SQLite file) that SQLite finds malformed
    Foreign,          // not an SQLite file, or another program's
    UnexpectedSchema, // this program's id and version, but tables, views or triggers it never
                      // writes (detail names the first that differs)
    // A write-ahead journal (-wal) that holds data beside a missing or empty file: SQLite
    // would take the file for a new one and delete the journal, with everything in it.
    JournalWithoutFile,
    Unreadable, // could not be read now (permissions, a lock, an I/O error): no judgement
};

struct FileCheck {
    FileVerdict verdict = FileVerdict::Missing;
    QString detail; // what SQLite or the system said, or the schema object that differs
    // The file could be read only without its write-ahead journal, which holds data: what
    // was judged is the file as it was before the journal's changes.
    bool journalUnread = false;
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

// One object of a file's schema as sqlite_schema lists it.
struct SchemaObject {
    QString type, name, table, sql;
    bool operator==(const SchemaObject&) const = default;
};
using Schema = QList<SchemaObject>;

// What a file of this program is: its SQLite application_id, the newest version of its layout
// this build knows (user_version), and the schema it writes at each version up to that one.
struct FileKind {
    qint32 applicationId = 0;
    int version = 0;
    std::function<Schema(int version)> schemaAt;
};

// The schema of an open file, ordered by name; an error leaves it empty and says so.
bool ReadSchema(SqliteConnection& connection, Schema* schema);
// The first object where found differs from expected, or an empty text when they agree. The
// shadow tables a virtual table makes for itself and SQLite's own tables are compared by
// kind and name only: their definitions are SQLite's, not this program's.
QString SchemaDifference(const Schema& expected, const Schema& found);

// Checks an existing file through SQLite, before this process has any other connection to
// it or beside connections of its own: a file that is missing or empty beside a journal
// holding data is judged by the sizes alone, before SQLite could delete that journal.
FileCheck CheckSqliteFile(const QString& path, const FileKind& kind,
                          CheckReading reading = CheckReading::Shared,
                          CheckDepth depth = CheckDepth::EveryPage,
                          FileTrust trust = FileTrust::Own);
// The same checks on a connection the caller opened, which goes on to read the file.
FileCheck CheckOpenedSqliteFile(SqliteConnection& connection, const FileKind& kind,
                                CheckDepth depth);
// The journals SQLite may keep beside a database file: its -wal and -shm, or its -journal.
QStringList JournalFiles(const QString& path);
