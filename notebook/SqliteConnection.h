#pragma once

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <atomic>

struct sqlite3;

// A text to bind: Qt binds a null QString as SQL NULL, an empty one as ''.
inline QString SqlText(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// SQLite's primary result codes that this folder tells apart (sqlite3.h).
namespace sqlite_code {
inline constexpr int kBusy = 5;
inline constexpr int kLocked = 6;
inline constexpr int kNoMemory = 7;
inline constexpr int kReadOnly = 8;
inline constexpr int kInterrupt = 9;
inline constexpr int kIoError = 10;
inline constexpr int kCorrupt = 11;
inline constexpr int kFull = 13;
inline constexpr int kCantOpen = 14;
inline constexpr int kTooBig = 18;
inline constexpr int kNotADatabase = 26;
} // namespace sqlite_code

// The primary SQLite result code of an error from the QSQLITE driver (which may report an
// extended code), or 0 when there is none.
int SqliteCode(const QSqlError& error);

// Whose file a connection opens, which decides how far SQLite trusts what it reads.
enum class FileTrust {
    // A file this program keeps for itself (the history): SQLite's defensive mode, no
    // functions called from its schema, bounded texts; its triggers (which keep the search
    // index) run.
    Own,
    // A file that came from elsewhere (a notebook received by mail): as Own, and besides no
    // view or trigger ever runs, every page's cells are checked as read, and a statement that
    // runs past its time budget is stopped.
    Received,
};

// What a read of a received file may cost at most.
namespace sqlite_limit {
// The longest text or blob SQLite will make: a press of 64 inputs of 32767 characters each,
// written as JSON, stays below it.
inline constexpr int kLongestValueBytes = 16 * 1024 * 1024;
// The time one statement on a received file may run.
inline constexpr int kStatementMs = 5000;
// The memory SQLite may take in this process in all (its temporary tables are kept in
// memory): far above what the history and a notebook need together.
inline constexpr qint64 kHeapBytes = 512LL * 1024 * 1024;
} // namespace sqlite_limit

// One connection to an SQLite file through Qt's QSQLITE driver, under a name of its own,
// closed and removed when destroyed. Like every Qt SQL connection it may be used only on the
// thread that opened it.
//
// Only SQLite ever opens a file while this process has a connection to it: on POSIX systems
// closing any other descriptor of the file drops every lock the process holds on it, and
// another instance would then take the database for unused.
class SqliteConnection {
  public:
    enum class Mode {
        ReadWrite,
        ReadOnly,
        // Read-only, trusting that nobody changes the file meanwhile (SQLite's immutable=1):
        // no lock is taken and no journal file is needed.
        Immutable,
    };

    SqliteConnection() = default;
    ~SqliteConnection() { close(); }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the file (ReadWrite creates it when missing). A writer waiting for another
    // connection's lock gives up after busyTimeoutMs.
    bool open(const QString& path, Mode mode, int busyTimeoutMs, FileTrust trust = FileTrust::Own);
    // Opens the file read-only. Reading a WAL file takes a shared-memory file beside it; where
    // that cannot be created (a read-only folder, where nobody can be writing either), the
    // file is read as immutable instead, without its journal (readsJournal() is then false).
    bool openForReading(const QString& path, int busyTimeoutMs, FileTrust trust = FileTrust::Own);
    void close();
    bool isOpen() const { return !name_.isEmpty(); }
    // Whether the connection sees the changes kept in the file's journal (not when immutable).
    bool readsJournal() const { return isOpen() && mode_ != Mode::Immutable; }

    QSqlDatabase database() const;
    // A query on this connection.
    QSqlQuery query() const { return QSqlQuery(database()); }
    // The error of the last call that failed.
    const QSqlError& lastError() const { return error_; }

    // Runs one statement and drops any rows; false on error.
    bool exec(const QString& sql);
    // The first column of the first row, or an invalid value on error or without rows.
    QVariant value(const QString& sql);
    // Runs a prepared query, keeping its error when it fails.
    bool run(QSqlQuery& query);

    // Stops any statement of this connection once cancel becomes true (checked now and then
    // while SQLite works), besides the time budget of a received file. The flag must outlive
    // the connection or the next call; nullptr removes it.
    void stopWhen(const std::atomic<bool>* cancel);
    // Starts the time budget of a received file's statements afresh (open() starts it).
    void restartBudget();
    // A statement that meets another connection's lock waits for it up to waitMs, or until
    // giveUp (when given) turns true, then fails as busy.
    void waitForLocks(int waitMs, const std::atomic<bool>* giveUp = nullptr);

  private:
    bool configure(FileTrust trust);
    static int progress(void* connection);
    static int busy(void* connection, int attempt);

    QString name_;
    QSqlError error_;
    Mode mode_ = Mode::ReadWrite;
    sqlite3* handle_ = nullptr;
    FileTrust trust_ = FileTrust::Own;
    QDeadlineTimer budget_ = QDeadlineTimer(QDeadlineTimer::Forever);
    const std::atomic<bool>* cancel_ = nullptr;
    int lockWaitMs_ = 0;
    const std::atomic<bool>* giveUp_ = nullptr;
    QDeadlineTimer lockWait_;
};

// A write transaction (BEGIN IMMEDIATE: the write lock is taken at once, waiting out other
// writers), rolled back unless committed.
class WriteTransaction {
  public:
    explicit WriteTransaction(SqliteConnection& connection)
        : connection_(connection), begun_(connection.exec(QStringLiteral("BEGIN IMMEDIATE"))) {}
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool begun() const { return begun_; }
    bool commit();

  private:
    SqliteConnection& connection_;
    bool begun_;
    bool committed_ = false;
};
