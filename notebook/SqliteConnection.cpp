/*
 * Wraps one QSQLITE connection and adds SQLite-level settings. open registers the connection under
 * a fresh name and takes SQLite's raw handle. configure then restricts it and installs the
 * progress handler, and waitForLocks installs the busy handler. Both callbacks receive this
 * object's address and read its fields. openForReading falls back to immutable mode when a
 * read-only probe fails. WriteTransaction brackets writes with BEGIN IMMEDIATE and rolls back
 * unless committed.
 */
#include "notebook/SqliteConnection.h"

#include <QAtomicInteger>
#include <QSqlDriver>
#include <QUrl>
#include <mutex>
#include <sqlite3.h>

namespace {

// Qt finds a connection by name in a table shared by all threads: each one gets its own.
QString uniqueConnectionName() {
    static QAtomicInteger<quint64> counter;
    // The atomic pre-increment keeps two threads from getting the same name; the first name ends
    // in 1.
    return QStringLiteral("orvanta-sqlite-%1").arg(++counter);
}

// SQLite's own handle of a connection Qt opened: the same library, so its settings apply.
sqlite3* HandleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    // Another driver, or a handle of another type, yields nullptr, and configure then fails.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// How often, in SQLite's virtual machine instructions, a statement looks at its budget.
constexpr int kProgressInstructions = 10000;

} // namespace

int SqliteCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // The low 8 bits of an extended code are its primary code: SQLITE_IOERR_READ, 266, gives 266 &
    // 0xff = 10, which is kIoError. Text that is not a number gives 0.
    return ok ? code & 0xff : 0;
}

bool SqliteConnection::open(const QString& path, Mode mode, int busyTimeoutMs, FileTrust trust) {
    close();
    const QString name = uniqueConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
        if (mode != Mode::ReadWrite)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        if (mode == Mode::Immutable) {
            options += QStringLiteral(";QSQLITE_OPEN_URI");
            // immutable=1 is a URI parameter, so the path is written as a percent-encoded file
            // URL, and QSQLITE_OPEN_URI makes SQLite parse it.
            db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                               QStringLiteral("?immutable=1"));
        } else {
            db.setDatabaseName(path);
        }
        db.setConnectOptions(options);
        if (db.open()) {
            // name_ is set before configure, so that close() on a failed configuration also
            // removes the connection.
            name_ = name;
            mode_ = mode;
            handle_ = HandleOf(db);
            if (configure(trust)) {
                waitForLocks(busyTimeoutMs);
                return true;
            }
            close();
            return false;
        }
        error_ = db.lastError();
    }
    QSqlDatabase::removeDatabase(name);
    return false;
}

// Set before the first statement reads the file: nothing it holds runs as code, and what a
// statement may make or cost is bounded.
bool SqliteConnection::configure(FileTrust trust) {
    trust_ = trust;
    if (!handle_) {
        error_ = QSqlError(QStringLiteral("SQLite"), QStringLiteral("no SQLite handle"),
                           QSqlError::ConnectionError);
        return false;
    }
    static std::once_flag heapLimit;
    // The hard heap limit applies to the whole process, so it is set once however many connections
    // open.
    std::call_once(heapLimit, [] { sqlite3_hard_heap_limit64(sqlite_limit::kHeapBytes); });
    const auto set = [this](int option, int on) {
        return sqlite3_db_config(handle_, option, on, nullptr) == SQLITE_OK;
    };
    bool ok = set(SQLITE_DBCONFIG_DEFENSIVE, 1) && set(SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0) &&
              set(SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0);
    if (trust == FileTrust::Received)
        ok = ok && set(SQLITE_DBCONFIG_ENABLE_VIEW, 0) && set(SQLITE_DBCONFIG_ENABLE_TRIGGER, 0);
    sqlite3_limit(handle_, SQLITE_LIMIT_LENGTH, sqlite_limit::kLongestValueBytes);
    sqlite3_limit(handle_, SQLITE_LIMIT_ATTACHED, 0);
    // SQLite calls progress every 10000 instructions; a nonzero return interrupts the statement.
    sqlite3_progress_handler(handle_, kProgressInstructions, &SqliteConnection::progress, this);
    restartBudget();
    ok = ok && exec(QStringLiteral("PRAGMA temp_store = MEMORY")) &&
         exec(QStringLiteral("PRAGMA mmap_size = 0"));
    if (trust == FileTrust::Received)
        ok = ok && exec(QStringLiteral("PRAGMA cell_size_check = ON"));
    // A failed sqlite3_db_config leaves error_ empty, so a generic connection error stands in for
    // it.
    if (!ok && !error_.isValid())
        error_ = QSqlError(QStringLiteral("SQLite"), QStringLiteral("cannot configure"),
                           QSqlError::ConnectionError);
    return ok;
}

int SqliteConnection::progress(void* connection) {
    const auto* self = static_cast<const SqliteConnection*>(connection);
    // A cancel flag stops statements of either trust, while the time budget applies only to a
    // received file.
    if (self->cancel_ && self->cancel_->load(std::memory_order_relaxed))
        return 1;
    return self->trust_ == FileTrust::Received && self->budget_.hasExpired() ? 1 : 0;
}

void SqliteConnection::waitForLocks(int waitMs, const std::atomic<bool>* giveUp) {
    lockWaitMs_ = waitMs;
    giveUp_ = giveUp;
    if (handle_)
        sqlite3_busy_handler(handle_, &SqliteConnection::busy, this);
}

// SQLite calls this while another connection holds the lock a statement needs: it sleeps a
// little and asks again, until the wait is over or the owner gives up.
int SqliteConnection::busy(void* connection, int attempt) {
    auto* self = static_cast<SqliteConnection*>(connection);
    // Attempt 0 starts the deadline afresh, so lockWaitMs_ bounds each wait rather than the
    // connection's whole life.
    if (attempt == 0)
        self->lockWait_ = QDeadlineTimer(self->lockWaitMs_);
    if (self->lockWait_.hasExpired() || (self->giveUp_ && self->giveUp_->load()))
        return 0;
    // Sleeps of 1 ms for the first 10 attempts keep a briefly held lock cheap, and later 10 ms
    // sleeps cut down the calls. Returning 0 above makes the statement fail as busy.
    sqlite3_sleep(attempt < 10 ? 1 : 10);
    return 1;
}

void SqliteConnection::stopWhen(const std::atomic<bool>* cancel) {
    cancel_ = cancel;
}

void SqliteConnection::restartBudget() {
    budget_ = QDeadlineTimer(sqlite_limit::kStatementMs);
}

bool SqliteConnection::openForReading(const QString& path, int busyTimeoutMs, FileTrust trust) {
    if (!open(path, Mode::ReadOnly, busyTimeoutMs, trust))
        return false;
    // Counting the schema makes SQLite actually read the file and, for a WAL file, its
    // shared-memory file. An uncreatable shared-memory file shows up here as READONLY or CANTOPEN.
    if (value(QStringLiteral("SELECT count(*) FROM sqlite_schema")).isValid())
        return true;
    const int code = SqliteCode(error_);
    if (code != sqlite_code::kReadOnly && code != sqlite_code::kCantOpen)
        return true; // the next query meets the same error, and reports it
    // open closes this connection first, so the immutable retry starts under a new name.
    return open(path, Mode::Immutable, busyTimeoutMs, trust);
}

void SqliteConnection::close() {
    if (name_.isEmpty())
        return;
    if (handle_) {
        // Both callbacks point at this object, so they are removed before the connection is
        // closed.
        sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
        sqlite3_busy_handler(handle_, nullptr, nullptr);
    }
    handle_ = nullptr;
    database().close();
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
}

QSqlDatabase SqliteConnection::database() const {
    return QSqlDatabase::database(name_, false);
}

bool SqliteConnection::run(QSqlQuery& query) {
    if (query.exec())
        return true;
    error_ = query.lastError();
    return false;
}

bool SqliteConnection::exec(const QString& sql) {
    QSqlQuery q = query();
    if (q.exec(sql))
        return true;
    error_ = q.lastError();
    return false;
}

QVariant SqliteConnection::value(const QString& sql) {
    QSqlQuery q = query();
    if (!q.exec(sql)) {
        error_ = q.lastError();
        return {};
    }
    // A query without rows also ends here, and lastError then need not hold an error.
    if (!q.next()) {
        error_ = q.lastError();
        return {};
    }
    return q.value(0);
}

WriteTransaction::~WriteTransaction() {
    // This also rolls back when COMMIT itself failed, because committed_ then stays false.
    if (begun_ && !committed_)
        connection_.exec(QStringLiteral("ROLLBACK"));
}

bool WriteTransaction::commit() {
    committed_ = begun_ && connection_.exec(QStringLiteral("COMMIT"));
    return committed_;
}
