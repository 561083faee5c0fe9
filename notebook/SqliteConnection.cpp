#include "notebook/SqliteConnection.h"

#include <QAtomicInteger>
#include <QUrl>

namespace {

// Qt finds a connection by name in a table shared by all threads: each one gets its own.
QString uniqueConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("orvanta-sqlite-%1").arg(++counter);
}

} // namespace

int SqliteCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : 0;
}

bool SqliteConnection::open(const QString& path, Mode mode, int busyTimeoutMs) {
    close();
    const QString name = uniqueConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
        if (mode != Mode::ReadWrite)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        if (mode == Mode::Immutable) {
            options += QStringLiteral(";QSQLITE_OPEN_URI");
            db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                               QStringLiteral("?immutable=1"));
        } else {
            db.setDatabaseName(path);
        }
        db.setConnectOptions(options);
        if (db.open()) {
            name_ = name;
            return true;
        }
        error_ = db.lastError();
    }
    QSqlDatabase::removeDatabase(name);
    return false;
}

bool SqliteConnection::openForReading(const QString& path, int busyTimeoutMs) {
    if (!open(path, Mode::ReadOnly, busyTimeoutMs))
        return false;
    if (value(QStringLiteral("SELECT count(*) FROM sqlite_schema")).isValid())
        return true;
    const int code = SqliteCode(error_);
    if (code != sqlite_code::kReadOnly && code != sqlite_code::kCantOpen)
        return true; // the next query meets the same error, and reports it
    return open(path, Mode::Immutable, busyTimeoutMs);
}

void SqliteConnection::close() {
    if (name_.isEmpty())
        return;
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
    if (!q.next()) {
        error_ = q.lastError();
        return {};
    }
    return q.value(0);
}

WriteTransaction::~WriteTransaction() {
    if (begun_ && !committed_)
        connection_.exec(QStringLiteral("ROLLBACK"));
}

bool WriteTransaction::commit() {
    committed_ = begun_ && connection_.exec(QStringLiteral("COMMIT"));
    return committed_;
}
