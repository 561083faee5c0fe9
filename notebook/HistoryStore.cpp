/*
 * Keeps presses in an SQLite file in the history folder and reads them back. open checks the file,
 * moves a damaged or foreign one aside, opens it in WAL mode and migrates it in a write
 * transaction; a file it may not write is still opened read-only so it can be listed. Every write
 * first passes ensureMigrated, then changes the press table and its FTS5 index in one transaction,
 * since no trigger keeps the index; on failure it records the cause through failWrite in status_
 * and lastFailure_. Reads share condition() for filters and entries() to turn rows into entries.
 */
#include "notebook/HistoryStore.h"

#include "notebook/HistorySchema.h"
#include "notebook/PressEntries.h"
#include "notebook/PressEntryJson.h"
#include "notebook/SqliteFileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <utility>

namespace {

// The column order fixes the indexes that entries() reads: 0 is id and 10 is option_key.
const QString kEntryColumns = QStringLiteral(
    "SELECT id, time, page, group_caption, group_key, button, inputs, result, message, marks, "
    "option_key FROM press");

// The trigram index answers a search of three characters or more; a shorter one is looked
// for in the search column row by row.
constexpr qsizetype kIndexedSearchLength = 3;

QString compactJson(const QJsonArray& array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QJsonArray jsonArray(const QVariant& text) {
    // Text that is not a JSON array gives an empty array, so a damaged column reads as no inputs
    // or no marks.
    return QJsonDocument::fromJson(text.toString().toUtf8()).array();
}

// A filter as an SQL condition and the values it binds.
struct Condition {
    QString sql;
    QList<std::pair<QString, QVariant>> values;

    // The first clause brings WHERE and each later one AND; the parameter name and value are kept
    // for bind.
    void add(const QString& clause, const QString& name, const QVariant& value) {
        sql += (sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + clause;
        values.append({name, value});
    }
    void bind(QSqlQuery& query) const {
        for (const auto& [name, value] : values)
            query.bindValue(name, value);
    }
};

// Page and group compare captions exactly. The search text is case-folded just as the stored
// search column is, so matching ignores case. Its length is counted in code points: a
// two-character text such as 利率 takes the row-by-row instr path, while 年利率 goes to the index.
Condition condition(const HistoryFilter& filter) {
    Condition where;
    if (!filter.page.isEmpty())
        where.add(QStringLiteral("page = :page"), QStringLiteral(":page"), filter.page);
    if (!filter.group.isEmpty())
        where.add(QStringLiteral("group_caption = :group"), QStringLiteral(":group"), filter.group);
    const QString text = SearchableText(filter.text.trimmed());
    // A text of whitespace alone adds no condition.
    if (text.trimmed().isEmpty())
        return where;
    if (text.toUcs4().size() >= kIndexedSearchLength) {
        // One FTS5 phrase: the text in double quotes, its own quotes doubled.
        QString phrase = text;
        // For example, the search a"b becomes the phrase "a""b", so a quote inside the text cannot
        // end the phrase.
        phrase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        where.add(QStringLiteral("id IN (SELECT rowid FROM press_search WHERE press_search "
                                 "MATCH :phrase)"),
                  QStringLiteral(":phrase"), QLatin1Char('"') + phrase + QLatin1Char('"'));
    } else {
        where.add(QStringLiteral("instr(search, :text) > 0"), QStringLiteral(":text"), text);
    }
    return where;
}

} // namespace

// The same text goes into press.search and into the index row, so both search paths see identical
// content. Marks are left out, so updateMarks never has to touch either.
QString HistorySearchText(const PressEntry& entry) {
    QStringList lines;
    for (const PressInput& input : entry.inputs)
        lines << input.label << input.typed;
    lines << entry.result << entry.message << entry.page << entry.group << entry.button;
    return SearchableText(lines.join(QLatin1Char('\n')));
}

QString SearchableText(const QString& text) {
    // SQLite's text functions and its index end a text at a NUL: one typed inside an input
    // would hide everything after it from the search. It reads as a line break instead.
    QString searchable = text.toCaseFolded();
    searchable.replace(QChar(0), QLatin1Char('\n'));
    return searchable;
}

// giveUp is handed to waitForLocks at each open; the recorder passes its discard flag.
HistoryStore::HistoryStore(QString folder, const std::atomic<bool>* giveUp)
    : folder_(std::move(folder)), giveUp_(giveUp) {}

HistoryStore::~HistoryStore() {
    close();
}

QString HistoryStore::path() const {
    return QDir(folder_).filePath(fileName());
}

HistoryStatus HistoryStore::open() {
    // Status, connection and flags are reset first, so open can be called again on the same store.
    status_ = {};
    close();
    migrated_ = false;
    writeAllowed_ = false;
    if (!QDir().mkpath(folder_)) {
        status_.problem = history_problem::FolderNotCreated(folder_);
        return status_;
    }
    const FileCheck check = CheckSqliteFile(path(), HistoryFileKind());
    switch (check.verdict) {
    case FileVerdict::Damaged:
    case FileVerdict::Foreign:
    case FileVerdict::UnexpectedSchema:
    case FileVerdict::JournalWithoutFile:
        // Once the bad files are out of the way, a new history is opened at the same path below.
        if (!setAside()) {
            status_.problem = history_problem::CannotSetAside(path());
            return status_;
        }
        break;
    case FileVerdict::Newer:
        // Opened read-only so the newer history can still be listed; writeAllowed_ stays false, so
        // every write call stops in ensureMigrated.
        openFile(SqliteConnection::Mode::ReadOnly);
        status_.problem = history_problem::WrittenByNewerVersion();
        return status_;
    case FileVerdict::Unreadable:
        status_.problem = history_problem::FileUnreadable(check.detail);
        return status_;
    case FileVerdict::Missing:
    case FileVerdict::Empty:
    case FileVerdict::Usable:
        break;
    }
    // WAL: readers never wait for the writer, and a commit appends to the journal only. The
    // journal is cut back to a few megabytes at each checkpoint.
    if (!openFile(SqliteConnection::Mode::ReadWrite) ||
        !connection_.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !connection_.exec(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !connection_.exec(QStringLiteral("PRAGMA journal_size_limit = %1").arg(kJournalBytes))) {
        // SQLite opens a file it may not write for reading, but cannot read a WAL file that
        // way without a shared-memory file beside it: reading needs a connection of its own.
        failWrite(connection_.lastError());
        // Only an existing file is opened for reading; without one there is no connection, and
        // every read returns empty.
        if (QFileInfo::exists(path()))
            openFile(SqliteConnection::Mode::ReadOnly);
        return status_;
    }
    // Set before ensureMigrated, which refuses to migrate without it.
    writeAllowed_ = true;
    if (ensureMigrated())
        status_.writable = true;
    return status_;
}

void HistoryStore::close() {
    if (connection_.isOpen() && writeAllowed_) {
        // Everything the journal holds goes into the file itself, so that the file alone
        // holds every press; where another instance still reads or writes, as much as it
        // can without waiting, and SQLite's last connection does the rest.
        connection_.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
        // The checkpoint's first column is 1 when it was blocked. A blocked or failed checkpoint
        // falls back to PASSIVE, which copies what it can without waiting.
        const QVariant busy = connection_.value(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        if (!busy.isValid() || busy.toInt() != 0)
            connection_.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    }
    connection_.close();
}

HistoryStatus HistoryStore::openForReading() {
    status_ = {};
    close();
    writeAllowed_ = false;
    // Reading every page is the recorder's part, at start-up; a page found damaged now
    // fails the query that reads it.
    const FileCheck check =
        CheckSqliteFile(path(), HistoryFileKind(), CheckReading::Shared, CheckDepth::Header);
    switch (check.verdict) {
    case FileVerdict::Missing:
    case FileVerdict::Empty:
        break;
    case FileVerdict::Usable:
    case FileVerdict::Newer:
        if (!openFile(SqliteConnection::Mode::ReadOnly))
            status_.problem = history_problem::CannotRead(connection_.lastError().databaseText());
        break;
    case FileVerdict::Damaged:
    case FileVerdict::Foreign:
    case FileVerdict::UnexpectedSchema:
    case FileVerdict::JournalWithoutFile:
        status_.problem = history_problem::CannotRead(
            QStringLiteral("文件 %1 已损坏或不是历史记录").arg(QDir::toNativeSeparators(path())));
        break;
    case FileVerdict::Unreadable:
        status_.problem = history_problem::CannotRead(check.detail);
        break;
    }
    // A journal that cannot be read is reported only when nothing worse was found.
    if (check.journalUnread && status_.problem.isEmpty())
        status_.problem = history_problem::NewestUnread(folder_);
    return status_;
}

bool HistoryStore::openFile(SqliteConnection::Mode mode) {
    // Read-only goes through openForReading and other modes through open, both with
    // kBusyTimeoutMs; an opened connection then waits for locks with giveUp_.
    const bool opened = mode == SqliteConnection::Mode::ReadOnly
                            ? connection_.openForReading(path(), kBusyTimeoutMs)
                            : connection_.open(path(), mode, kBusyTimeoutMs);
    if (opened)
        connection_.waitForLocks(kBusyTimeoutMs, giveUp_);
    return opened;
}

bool HistoryStore::migrate() {
    // The version is read inside the write transaction, so no other instance can change it between
    // the read and the migration.
    WriteTransaction transaction(connection_);
    if (!transaction.begun())
        return false;
    const QVariant version = connection_.value(QStringLiteral("PRAGMA user_version"));
    if (!version.isValid())
        return false;
    // For example, user_version 3 seen by this build, whose kHistoryVersion is 2.
    if (version.toInt() > kHistoryVersion) {
        // A newer version took the file over since it was checked.
        writeAllowed_ = false;
        status_.writable = false;
        status_.problem = history_problem::WrittenByNewerVersion();
        return false;
    }
    // migrated_ stays false unless both the migration and the commit succeed, so the next write
    // call tries again.
    migrated_ = MigrateHistory(connection_, version.toInt()) && transaction.commit();
    return migrated_;
}

bool HistoryStore::setAside() {
    // The new name is the path plus ".damaged-" and the local time to the minute. A taken name
    // gets "-2", then "-3", and so on.
    const QString base = path() + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm"));
    QString target = base;
    // A name counts as taken when the file or any of its journal files exists, so a stale journal
    // is never paired with the moved file.
    const auto taken = [](const QString& name) {
        if (QFileInfo::exists(name))
            return true;
        for (const QString& journal : JournalFiles(name))
            if (QFileInfo::exists(journal))
                return true;
        return false;
    };
    for (int n = 2; taken(target); ++n)
        target = base + QStringLiteral("-%1").arg(n);
    // Renamed, never opened: the files go whole. SQLite pairs a file with its journals by
    // name: they go along, to stay its own, and none is ever deleted.
    const QStringList from = QStringList{path()} + JournalFiles(path());
    const QStringList to = QStringList{target} + JournalFiles(target);
    bool movedAny = false;
    // Absent files are skipped. The first rename that fails returns false, and files moved before
    // it stay where they went.
    for (qsizetype k = 0; k < from.size(); ++k) {
        if (!QFileInfo::exists(from[k]))
            continue;
        if (!QFile::rename(from[k], to[k]))
            return false;
        movedAny = true;
    }
    // Set when anything moved, even when only a journal existed.
    if (movedAny)
        status_.setAsideFile = target;
    return true;
}

bool HistoryStore::ensureMigrated() {
    if (migrated_)
        return true;
    if (!writeAllowed_)
        return false;
    if (migrate())
        return true;
    // migrate clears writeAllowed_ on a newer file and sets its own problem text, which failWrite
    // would otherwise replace.
    if (writeAllowed_)
        failWrite(connection_.lastError());
    return false;
}

// True for failures that can pass on their own: a lock, a full disk, an I/O error, or lack of
// memory. After these the recorder keeps presses waiting even if nothing was ever written.
bool HistoryStore::failedForAWhile() const {
    switch (lastFailure_) {
    case sqlite_code::kBusy:
    case sqlite_code::kLocked:
    case sqlite_code::kFull:
    case sqlite_code::kIoError:
    case sqlite_code::kNoMemory:
        return true;
    default:
        return false;
    }
}

void HistoryStore::failWrite(const QSqlError& error) {
    lastFailure_ = SqliteCode(error);
    status_.writable = false;
    status_.problem = history_problem::WriteFailed(error, path());
}

// Without a connection, or where the row or table cannot be read, recording counts as on.
bool HistoryStore::recordingOn() {
    if (!connection_.isOpen())
        return true;
    const QVariant on =
        connection_.value(QStringLiteral("SELECT value FROM setting WHERE name = 'recording'"));
    return !on.isValid() || on.toBool();
}

bool HistoryStore::setRecordingOn(bool on) {
    if (!ensureMigrated())
        return false;
    WriteTransaction transaction(connection_);
    QSqlQuery query = connection_.query();
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO setting (name, value) VALUES "
                                 "('recording', :on)"));
    query.bindValue(QStringLiteral(":on"), on ? 1 : 0);
    if (!transaction.begun() || !connection_.run(query) || !transaction.commit()) {
        failWrite(connection_.lastError());
        return false;
    }
    return true;
}

// The new row's id, or 0 when the press was not stored for any reason.
qint64 HistoryStore::record(const PressEntry& entry) {
    return tryRecord(entry).id;
}

HistoryStore::RecordOutcome HistoryStore::tryRecord(const PressEntry& entry) {
    const RecordOutcome failed{Recorded::Failed, 0};
    if (!ensureMigrated())
        return failed;
    WriteTransaction transaction(connection_);
    if (!transaction.begun()) {
        failWrite(connection_.lastError());
        return failed;
    }
    // Read within the write transaction, so the setting cannot change before the insert; when it
    // is off, nothing is inserted and nothing is committed.
    if (!recordingOn())
        return {Recorded::RecordingOff, 0};
    QSqlQuery insert = connection_.query();
    insert.prepare(QStringLiteral(
        "INSERT INTO press (time, page, group_caption, group_key, option_key, button, inputs, "
        "result, message, marks, search) VALUES (:time, :page, :group, :key, :option, :button, "
        ":inputs, :result, :message, :marks, :search)"));
    // Kept as UTC milliseconds; entries() reads it back in UTC.
    insert.bindValue(QStringLiteral(":time"), entry.time.toMSecsSinceEpoch());
    insert.bindValue(QStringLiteral(":page"), SqlText(entry.page));
    insert.bindValue(QStringLiteral(":group"), SqlText(entry.group));
    insert.bindValue(QStringLiteral(":key"), SqlText(entry.groupKey));
    insert.bindValue(QStringLiteral(":option"), SqlText(entry.option));
    insert.bindValue(QStringLiteral(":button"), SqlText(entry.button));
    insert.bindValue(QStringLiteral(":inputs"), compactJson(InputsToJson(entry.inputs)));
    insert.bindValue(QStringLiteral(":result"), SqlText(entry.result));
    insert.bindValue(QStringLiteral(":message"), SqlText(entry.message));
    insert.bindValue(QStringLiteral(":marks"), compactJson(MarksToJson(entry.marks)));
    insert.bindValue(QStringLiteral(":search"), HistorySearchText(entry));
    if (!connection_.run(insert)) {
        failWrite(connection_.lastError());
        return failed;
    }
    // The new id becomes the index row's rowid. With external content, the index must use the
    // table's id to stay matched with its row.
    const qint64 id = insert.lastInsertId().toLongLong();
    insert.finish();
    QSqlQuery index = connection_.query();
    index.prepare(QStringLiteral("INSERT INTO press_search (rowid, search) VALUES (:id, :search)"));
    index.bindValue(QStringLiteral(":id"), id);
    index.bindValue(QStringLiteral(":search"), HistorySearchText(entry));
    if (!connection_.run(index)) {
        failWrite(connection_.lastError());
        return failed;
    }
    index.finish();
    if (!transaction.commit()) {
        failWrite(connection_.lastError());
        return failed;
    }
    // A success clears any earlier problem, so the recorder's noteStatus sees the history writable
    // again.
    status_.writable = true;
    status_.problem.clear();
    return {Recorded::Stored, id};
}

// A query that fails to run gives an empty list. Callers that must tell that apart check
// lastError, as forEachOldestFirst does.
QList<PressEntry> HistoryStore::entries(QSqlQuery& query) {
    QList<PressEntry> found;
    if (!connection_.run(query))
        return found;
    while (query.next()) {
        PressEntry entry;
        entry.id = query.value(0).toLongLong();
        entry.time = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
        entry.page = query.value(2).toString();
        entry.group = query.value(3).toString();
        entry.groupKey = query.value(4).toString();
        entry.button = query.value(5).toString();
        entry.inputs = InputsFromJson(jsonArray(query.value(6)));
        entry.result = query.value(7).toString();
        entry.message = query.value(8).toString();
        entry.marks = MarksFromJson(jsonArray(query.value(9)));
        entry.option = query.value(10).toString();
        // The captions this version gives the computation the keys name.
        found.append(WithCaptions(std::move(entry)));
    }
    return found;
}

// Pages backward: with olderThan set to the last id shown, for example 951, the call returns up to
// limit entries with ids below 951, newest first. A value of 0 or less starts from the newest.
QList<PressEntry> HistoryStore::newest(const HistoryFilter& filter, int limit, qint64 olderThan) {
    if (!connection_.isOpen())
        return {};
    Condition where = condition(filter);
    if (olderThan > 0)
        where.add(QStringLiteral("id < :older"), QStringLiteral(":older"), olderThan);
    QSqlQuery query = connection_.query();
    query.setForwardOnly(true);
    query.prepare(kEntryColumns + where.sql + QStringLiteral(" ORDER BY id DESC LIMIT :limit"));
    where.bind(query);
    query.bindValue(QStringLiteral(":limit"), limit);
    return entries(query);
}

int HistoryStore::count(const HistoryFilter& filter) {
    if (!connection_.isOpen())
        return 0;
    const Condition where = condition(filter);
    QSqlQuery query = connection_.query();
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT count(*) FROM press") + where.sql);
    where.bind(query);
    return connection_.run(query) && query.next() ? query.value(0).toInt() : 0;
}

std::optional<PressEntry> HistoryStore::entry(qint64 id) {
    if (!connection_.isOpen())
        return std::nullopt;
    QSqlQuery query = connection_.query();
    query.setForwardOnly(true);
    query.prepare(kEntryColumns + QStringLiteral(" WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    const QList<PressEntry> found = entries(query);
    if (found.isEmpty())
        return std::nullopt;
    return found.constFirst();
}

// Walks by id in pages of 1000. With 2500 rows the pages hold 1000, 1000 and 500, and the short
// page ends the loop; with exactly 2000, a third, empty page ends it. No connection counts as
// done, with nothing visited.
bool HistoryStore::forEachOldestFirst(const std::function<void(const PressEntry&)>& visit) {
    if (!connection_.isOpen())
        return true;
    // A page at a time, so that a long history is never held whole.
    constexpr int kPage = 1000;
    qint64 after = 0;
    for (;;) {
        QSqlQuery query = connection_.query();
        query.setForwardOnly(true);
        query.prepare(kEntryColumns + QStringLiteral(" WHERE id > :after ORDER BY id LIMIT :n"));
        query.bindValue(QStringLiteral(":after"), after);
        query.bindValue(QStringLiteral(":n"), kPage);
        const QList<PressEntry> page = entries(query);
        // entries() shows a failed run as an empty page, so the error decides between the end of
        // the history and a failure.
        if (query.lastError().isValid())
            return false;
        for (const PressEntry& entry : page)
            visit(entry);
        if (page.size() < kPage)
            return true;
        after = page.constLast().id;
    }
}

// Only the marks column changes; the search text holds no marks, so the index needs no update.
bool HistoryStore::updateMarks(qint64 id, const QList<PressMark>& marks) {
    if (!ensureMigrated())
        return false;
    WriteTransaction transaction(connection_);
    QSqlQuery update = connection_.query();
    update.prepare(QStringLiteral("UPDATE press SET marks = :marks WHERE id = :id"));
    update.bindValue(QStringLiteral(":marks"), compactJson(MarksToJson(marks)));
    update.bindValue(QStringLiteral(":id"), id);
    if (!transaction.begun() || !connection_.run(update) || !transaction.commit()) {
        failWrite(connection_.lastError());
        return false;
    }
    return true;
}

bool HistoryStore::remove(qint64 id) {
    if (!ensureMigrated())
        return false;
    WriteTransaction transaction(connection_);
    QSqlQuery unindex = connection_.query();
    // The index entry is deleted first, using the row's stored search text. The FTS5 delete needs
    // that exact text, and the DELETE removes the row it is read from. An unknown id changes
    // nothing and still counts as done.
    unindex.prepare(QStringLiteral("INSERT INTO press_search (press_search, rowid, search) "
                                   "SELECT 'delete', id, search FROM press WHERE id = :id"));
    unindex.bindValue(QStringLiteral(":id"), id);
    QSqlQuery query = connection_.query();
    query.prepare(QStringLiteral("DELETE FROM press WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!transaction.begun() || !connection_.run(unindex) || !connection_.run(query) ||
        !transaction.commit()) {
        failWrite(connection_.lastError());
        return false;
    }
    return true;
}

bool HistoryStore::clear() {
    if (!ensureMigrated())
        return false;
    // The index is emptied at once; deleting its entries one by one would take seconds over
    // 100 000 presses.
    WriteTransaction transaction(connection_);
    if (!transaction.begun() ||
        !connection_.exec(
            QStringLiteral("INSERT INTO press_search(press_search) VALUES ('delete-all')")) ||
        !connection_.exec(QStringLiteral("DELETE FROM press")) || !transaction.commit()) {
        failWrite(connection_.lastError());
        return false;
    }
    return true;
}
