#include "notebook/SqliteConnection.h"

#include <QAtomicInteger>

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
        db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
        if (mode == Mode::ReadOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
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
