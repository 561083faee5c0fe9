#include "notebook/HistorySchema.h"

#include "common/PressCatalogue.h"
#include "notebook/SqliteConnection.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <initializer_list>
#include <map>

namespace {

// The statements that bring a file from the version before toVersion up to it.
struct Migration {
    int toVersion;
    std::initializer_list<const char*> statements;
};

const Migration kMigrations[] = {
    {1,
     {"CREATE TABLE press (id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, "
      "page TEXT NOT NULL, group_caption TEXT NOT NULL, group_key TEXT NOT NULL, "
      "button TEXT NOT NULL, inputs TEXT NOT NULL, result TEXT NOT NULL, "
      "message TEXT NOT NULL, marks TEXT NOT NULL, search TEXT NOT NULL)",
      // Each filter lists its rows in id order, so a page of the newest needs no sort.
      "CREATE INDEX press_by_page ON press(page)",
      "CREATE INDEX press_by_group ON press(group_caption)",
      "CREATE VIRTUAL TABLE press_search USING fts5(search, content='press', "
      "content_rowid='id', tokenize='trigram case_sensitive 1')",
      "CREATE TRIGGER press_indexed AFTER INSERT ON press BEGIN "
      "INSERT INTO press_search(rowid, search) VALUES (new.id, new.search); END",
      "CREATE TRIGGER press_unindexed AFTER DELETE ON press BEGIN "
      "INSERT INTO press_search(press_search, rowid, search) VALUES ('delete', old.id, "
      "old.search); END",
      "CREATE TABLE setting (name TEXT PRIMARY KEY, value) WITHOUT ROWID",
      "INSERT INTO setting (name, value) VALUES ('recording', 1)"}},
    {2,
     {"DROP TRIGGER press_indexed", "DROP TRIGGER press_unindexed",
      "ALTER TABLE press ADD COLUMN option_key TEXT NOT NULL DEFAULT ''",
      // A search finds the page, group and button by their captions too.
      "UPDATE press SET search = search || char(10) || page || char(10) || group_caption || "
      "char(10) || button",
      "INSERT INTO press_search (press_search) VALUES ('rebuild')"}},
};

bool migrate(SqliteConnection& connection, int fromVersion, int toVersion) {
    for (const Migration& migration : kMigrations) {
        if (migration.toVersion <= fromVersion || migration.toVersion > toVersion)
            continue;
        for (const char* statement : migration.statements)
            if (!connection.exec(QString::fromUtf8(statement)))
                return false;
    }
    return true;
}

// The schema a new file has at a version, made once in memory.
Schema schemaAt(int version) {
    static QMutex mutex;
    static std::map<int, Schema> made;
    const QMutexLocker lock(&mutex);
    if (const auto found = made.find(version); found != made.end())
        return found->second;
    Schema schema;
    SqliteConnection memory;
    if (memory.open(QStringLiteral(":memory:"), SqliteConnection::Mode::ReadWrite, 0) &&
        migrate(memory, 0, version))
        ReadSchema(memory, &schema);
    made[version] = schema;
    return schema;
}

} // namespace

// Presses kept before version 2 name their option in the group's caption ("…·等额"): each
// gets the key of the option its caption names.
bool keyOptions(SqliteConnection& connection) {
    QSqlQuery update = connection.query();
    update.prepare(QStringLiteral("UPDATE press SET option_key = :option "
                                  "WHERE group_key = :key AND group_caption = :caption"));
    for (const press::Row& row : press::Catalogue()) {
        if (!row.option)
            continue;
        update.bindValue(QStringLiteral(":option"), QString::fromLatin1(row.option));
        update.bindValue(QStringLiteral(":key"), QString::fromLatin1(row.key));
        update.bindValue(QStringLiteral(":caption"), row.groupCaption());
        if (!connection.run(update))
            return false;
    }
    return true;
}

bool MigrateHistory(SqliteConnection& connection, int fromVersion) {
    return migrate(connection, fromVersion, kHistoryVersion) &&
           (fromVersion == 0 || fromVersion >= 2 || keyOptions(connection)) &&
           connection.exec(
               QStringLiteral("PRAGMA application_id = %1").arg(kHistoryApplicationId)) &&
           connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(kHistoryVersion));
}

const FileKind& HistoryFileKind() {
    static const FileKind kind{kHistoryApplicationId, kHistoryVersion, schemaAt};
    return kind;
}
