#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A text to bind: Qt binds a null QString as SQL NULL, an empty one as ''.
inline QString SqlText(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// SQLite's primary result codes that this folder tells apart (sqlite3.h).
namespace sqlite_code {
inline constexpr int kBusy = 5;
inline constexpr int kReadOnly = 8;
inline constexpr int kIoError = 10;
inline constexpr int kCorrupt = 11;
inline constexpr int kFull = 13;
inline constexpr int kCantOpen = 14;
inline constexpr int kNotADatabase = 26;
} // namespace sqlite_code

// The primary SQLite result code of an error from the QSQLITE driver (which may report an
// extended code), or 0 when there is none.
int SqliteCode(const QSqlError& error);

// One connection to an SQLite file through Qt's QSQLITE driver, under a name of its own,
// closed and removed when destroyed. Like every Qt SQL connection it may be used only on the
// thread that opened it.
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
    bool open(const QString& path, Mode mode, int busyTimeoutMs);
    // Opens the file read-only. Reading a WAL file takes a shared-memory file beside it; where
    // that cannot be created (a read-only folder, where nobody can be writing either), the
    // file is read as immutable instead.
    bool openForReading(const QString& path, int busyTimeoutMs);
    void close();
    bool isOpen() const { return !name_.isEmpty(); }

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

  private:
    QString name_;
    QSqlError error_;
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
