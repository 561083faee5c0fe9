#include "notebook/SqliteFileCheck.h"

#include "notebook/SqliteConnection.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The first 16 bytes of every SQLite 3 file.
constexpr char kSqliteHeader[] = "SQLite format 3";

// An error SQLite gives for a file it cannot make sense of, as against one it could not read.
bool meansDamage(const QSqlError& error) {
    const int code = SqliteCode(error);
    return code == sqlite_code::kCorrupt || code == sqlite_code::kNotADatabase;
}

FileCheck failed(const QSqlError& error) {
    return {meansDamage(error) ? FileVerdict::Damaged : FileVerdict::Unreadable,
            error.databaseText()};
}

} // namespace

FileCheck CheckSqliteFile(const QString& path, qint32 applicationId, int version,
                          CheckReading reading, CheckDepth depth) {
    const QFileInfo info(path);
    if (!info.exists())
        return {FileVerdict::Missing, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileVerdict::Unreadable, file.errorString()};
    if (file.size() == 0)
        return {FileVerdict::Empty, {}};
    if (file.read(sizeof kSqliteHeader) != QByteArray(kSqliteHeader, sizeof kSqliteHeader))
        return {FileVerdict::Foreign, {}};
    file.close();

    SqliteConnection connection;
    const bool opened = reading == CheckReading::Alone
                            ? connection.open(path, SqliteConnection::Mode::Immutable, 1000)
                            : connection.openForReading(path, 1000);
    if (!opened)
        return failed(connection.lastError());
    const QVariant id = connection.value(QStringLiteral("PRAGMA application_id"));
    if (!id.isValid())
        return failed(connection.lastError());
    if (id.toInt() != applicationId) {
        const QVariant tables =
            connection.value(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
        if (!tables.isValid())
            return failed(connection.lastError());
        return {id.toInt() == 0 && tables.toInt() == 0 ? FileVerdict::Empty : FileVerdict::Foreign,
                {}};
    }
    const QVariant fileVersion = connection.value(QStringLiteral("PRAGMA user_version"));
    if (!fileVersion.isValid())
        return failed(connection.lastError());
    if (fileVersion.toInt() > version)
        return {FileVerdict::Newer, {}};
    if (depth == CheckDepth::Header)
        return {FileVerdict::Usable, {}};
    const QVariant check = connection.value(QStringLiteral("PRAGMA quick_check"));
    if (!check.isValid())
        return failed(connection.lastError());
    if (check.toString() != QLatin1String("ok"))
        return {FileVerdict::Damaged, check.toString()};
    return {FileVerdict::Usable, {}};
}
