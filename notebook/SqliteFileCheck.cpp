#include "notebook/SqliteFileCheck.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// An error SQLite gives for a file it cannot make sense of, as against one it could not read.
FileCheck failed(const QSqlError& error) {
    switch (SqliteCode(error)) {
    case sqlite_code::kNotADatabase:
        return {FileVerdict::Foreign, error.databaseText()};
    case sqlite_code::kCorrupt:
        return {FileVerdict::Damaged, error.databaseText()};
    default:
        return {FileVerdict::Unreadable, error.databaseText()};
    }
}

// Whether a write-ahead journal beside path holds data. A database in WAL mode has its first
// page written before its journal is made, so that a missing or empty file beside one is
// never a database being made: its data lie in the journal alone. (A rollback journal beside
// an empty file is one being made, or SQLite's own to roll back; the -shm holds nothing that
// is not also in the -wal.)
bool journalHoldsData(const QString& path) {
    return QFileInfo(path + QStringLiteral("-wal")).size() > 0;
}

// Tables SQLite keeps for itself and the shadow tables of a virtual table.
bool definedBySqlite(const SchemaObject& object, const Schema& schema) {
    if (object.name.startsWith(QLatin1String("sqlite_")))
        return true;
    return std::any_of(schema.cbegin(), schema.cend(), [&](const SchemaObject& owner) {
        return owner.sql.startsWith(QLatin1String("CREATE VIRTUAL TABLE")) &&
               object.name.startsWith(owner.name + QLatin1Char('_'));
    });
}

} // namespace

QStringList JournalFiles(const QString& path) {
    return {path + QStringLiteral("-wal"), path + QStringLiteral("-shm"),
            path + QStringLiteral("-journal")};
}

bool ReadSchema(SqliteConnection& connection, Schema* schema) {
    schema->clear();
    QSqlQuery query = connection.query();
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral(
            "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name, type")) ||
        !connection.run(query))
        return false;
    while (query.next())
        schema->append({query.value(0).toString(), query.value(1).toString(),
                        query.value(2).toString(), query.value(3).toString()});
    return !query.lastError().isValid();
}

QString SchemaDifference(const Schema& expected, const Schema& found) {
    const auto named = [](const Schema& schema, const QString& name) {
        return std::find_if(schema.cbegin(), schema.cend(),
                            [&](const SchemaObject& object) { return object.name == name; });
    };
    for (const SchemaObject& object : found) {
        const auto wanted = named(expected, object.name);
        if (wanted == expected.cend() || wanted->type != object.type ||
            wanted->table != object.table)
            return object.name;
        if (!definedBySqlite(*wanted, expected) && wanted->sql != object.sql)
            return object.name;
    }
    for (const SchemaObject& object : expected)
        if (named(found, object.name) == found.cend())
            return object.name;
    return {};
}

FileCheck CheckOpenedSqliteFile(SqliteConnection& connection, const FileKind& kind,
                                CheckDepth depth) {
    const QVariant id = connection.value(QStringLiteral("PRAGMA application_id"));
    if (!id.isValid())
        return failed(connection.lastError());
    if (id.toInt() != kind.applicationId) {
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
    if (fileVersion.toInt() > kind.version)
        return {FileVerdict::Newer, {}};
    if (kind.schemaAt) {
        Schema found;
        if (!ReadSchema(connection, &found))
            return failed(connection.lastError());
        if (const QString differs = SchemaDifference(kind.schemaAt(fileVersion.toInt()), found);
            !differs.isEmpty())
            return {FileVerdict::UnexpectedSchema, differs};
    }
    if (depth == CheckDepth::Header)
        return {FileVerdict::Usable, {}};
    const QVariant check = connection.value(QStringLiteral("PRAGMA quick_check"));
    if (!check.isValid())
        return failed(connection.lastError());
    if (check.toString() != QLatin1String("ok"))
        return {FileVerdict::Damaged, check.toString()};
    return {FileVerdict::Usable, {}};
}

FileCheck CheckSqliteFile(const QString& path, const FileKind& kind, CheckReading reading,
                          CheckDepth depth, FileTrust trust) {
    const QFileInfo info(path);
    if (!info.exists())
        return {journalHoldsData(path) ? FileVerdict::JournalWithoutFile : FileVerdict::Missing,
                {}};
    if (info.size() == 0)
        return {journalHoldsData(path) ? FileVerdict::JournalWithoutFile : FileVerdict::Empty, {}};

    SqliteConnection connection;
    const bool opened = reading == CheckReading::Alone
                            ? connection.open(path, SqliteConnection::Mode::Immutable, 1000, trust)
                            : connection.openForReading(path, 1000, trust);
    if (!opened)
        return failed(connection.lastError());
    FileCheck check = CheckOpenedSqliteFile(connection, kind, depth);
    check.journalUnread = !connection.readsJournal() && journalHoldsData(path);
    return check;
}
