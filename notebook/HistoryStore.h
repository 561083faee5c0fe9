#pragma once

#include "notebook/HistoryStatus.h"
#include "notebook/PressEntry.h"
#include "notebook/SqliteConnection.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Which presses a history query returns. Empty members do not filter.
struct HistoryFilter {
    QString page;  // the tab's caption, exactly
    QString group; // the group's caption, exactly
    // A substring of any input's label or typed text, the result or the message, in any case
    // (CJK too); blanks around it are ignored.
    QString text;
};

// The history of presses: the file history.sqlite in a folder the caller gives (the app
// passes HistoryFolder()). Every call is synchronous and returns quickly except open(); a
// store is used on one thread, the one that opened it. HistoryRecorder runs one on a thread
// of its own so that recording never waits on the disk; the history window reads through
// another, opened with openForReading().
//
// Several stores, in one process or in several, share the file: SQLite's WAL journal lets
// readers go on while one writer commits, and a writer waits up to kBusyTimeoutMs for
// another. Each press is one transaction, committed before record() returns, and the journal
// is synced (synchronous=FULL), so a recorded press survives the program being killed and
// the machine losing power.
class HistoryStore {
  public:
    // How long a statement waits for another connection's lock before it fails. A press that
    // fails so waits in the recorder's queue and is tried again (HistoryRecorder).
    static constexpr int kBusyTimeoutMs = 5000;
    // The size the journal is cut back to at each checkpoint.
    static constexpr int kJournalBytes = 4 * 1024 * 1024;
    static QString fileName() { return QStringLiteral("history.sqlite"); }

    // giveUp, when given, cuts short any wait for another connection's lock.
    explicit HistoryStore(QString folder, const std::atomic<bool>* giveUp = nullptr);
    // Closes the history as close() does.
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens the history for recording: creates the folder and the file as needed, brings an
    // older file up to date, and moves a damaged or foreign file aside (keeping it, and its
    // -wal and -shm, as history.sqlite.damaged-yyyyMMdd-HHmm…) to start anew; so too a
    // journal that holds data beside an empty or missing file, which SQLite would delete. It reads
    // the whole file once (quick_check): run it off the UI thread or after the window is shown.
    // Nothing throws; the status says what could not be done. A file it cannot write (a
    // read-only folder, a newer version's file) is still opened for reading when it can be.
    HistoryStatus open();
    // Opens an existing history for reading only: creates, moves and changes nothing, and
    // reads only the file's header, so that it is quick whatever the history's length. A
    // missing or empty history reads as no presses; a foreign one as none, with a problem;
    // a damaged page fails the query that meets it.
    HistoryStatus openForReading();

    // Closes the connection; a writer first moves what the journal holds into the file
    // (a checkpoint), so that the file alone holds every press.
    void close();

    const HistoryStatus& status() const { return status_; }
    QString path() const;

    // Whether presses are recorded, kept in the file itself (table setting) so that every
    // instance of the program follows the last choice. On when the history cannot be read.
    bool recordingOn();
    bool setRecordingOn(bool on);

    // Records a finished press in a transaction of its own and returns its id; 0 when it is
    // not recorded (recording is off, or the history cannot be written: the status then
    // says why). Never throws.
    qint64 record(const PressEntry& entry);
    enum class Recorded { Stored, RecordingOff, Failed };
    struct RecordOutcome {
        Recorded how;
        qint64 id; // when stored
    };
    RecordOutcome tryRecord(const PressEntry& entry);
    // Whether the last write failed for a while only: a lock another connection holds, a
    // full disk, an I/O error, too little memory.
    bool failedForAWhile() const;

    // The newest presses that pass the filter, at most limit, newest first; the next page
    // starts below the last id of this one (olderThan).
    QList<PressEntry> newest(const HistoryFilter& filter, int limit, qint64 olderThan = 0);
    int count(const HistoryFilter& filter);
    std::optional<PressEntry> entry(qint64 id);
    // Every press, oldest first, one at a time.
    bool forEachOldestFirst(const std::function<void(const PressEntry&)>& visit);

    // Changes a recorded press's marks; false when it cannot be written.
    bool updateMarks(qint64 id, const QList<PressMark>& marks);
    bool remove(qint64 id);
    bool clear();

  private:
    bool openFile(SqliteConnection::Mode mode);
    // Brings the file up to date once; false when it cannot be written.
    bool ensureMigrated();
    bool migrate();
    bool setAside();
    void failWrite(const QSqlError& error);
    int lastFailure_ = 0; // the SQLite code of the last failed write
    // Runs a SELECT of the entry columns and reads its rows.
    QList<PressEntry> entries(QSqlQuery& query);

    QString folder_;
    const std::atomic<bool>* giveUp_;
    SqliteConnection connection_;
    HistoryStatus status_;
    bool writeAllowed_ = false; // opened for writing, and not a newer version's file
    bool migrated_ = false;
};

// What the search column holds for an entry: its labels, typed texts, result and message,
// and the captions of its page, group and button, case-folded, one per line.
QString HistorySearchText(const PressEntry& entry);
// A text as the search column holds it, and as a search looks for it: case-folded, any NUL
// read as a line break.
QString SearchableText(const QString& text);
