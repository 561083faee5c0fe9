/*
 * Reads and writes notebooks as SQLite files with one problem table, whose rows hold a title, the
 * problem text and the press as compact JSON. OpenNotebook checks the file's size, opens it
 * immutable, has CheckOpenedSqliteFile compare it with notebookKind(), and only then reads rows
 * through readProblems, which stops at the first malformed row or the first problem beyond the
 * notebook limits. SaveNotebook applies the same limits through NotebookBeyondLimits, then write()
 * builds a complete file under a random side name that is renamed over the target. Both paths turn
 * SQLite verdicts and errors into worded messages, and a set cancel flag ends an open with no
 * notebook and no message.
 */
#include "notebook/NotebookFile.h"

#include "notebook/PressEntryJson.h"
#include "notebook/SqliteConnection.h"
#include "notebook/SqliteFileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

namespace {

// A notebook is opened and saved by the student, who waits for it: a lock is not waited on.
constexpr int kBusyTimeoutMs = 1000;

// position is the INTEGER PRIMARY KEY and holds the 1-based order write() binds, which
// readProblems sorts by; the same text is executed by write() and handed to schemaAt, so a file is
// compared against exactly what is created.
const char* const kProblemTable =
    "CREATE TABLE problem (position INTEGER PRIMARY KEY, title TEXT NOT NULL, "
    "problem_text TEXT NOT NULL, entry TEXT NOT NULL)";

// Only the current version has a known schema; any other version gets an empty Schema. The one
// entry lists the problem table as type, name, table name and its CREATE text.
Schema schemaAt(int version) {
    if (version != kNotebookVersion)
        return {};
    return {{QStringLiteral("table"), QStringLiteral("problem"), QStringLiteral("problem"),
             QString::fromUtf8(kProblemTable)}};
}

// Built once on first use and shared by every check, so a file must carry the application id and
// version that write() stamps.
const FileKind& notebookKind() {
    static const FileKind kind{kNotebookApplicationId, kNotebookVersion, schemaAt};
    return kind;
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString cannotOpen(const QString& why) {
    return QStringLiteral("作业本文件无法打开：") + why;
}

QString damaged(const QString& detail) {
    return QStringLiteral("作业本文件已损坏，无法打开") +
           (detail.isEmpty() ? QString() : QStringLiteral("：") + detail);
}

// Empty, Foreign and JournalWithoutFile share one message, since none holds a notebook's data;
// Usable gives an empty string.
QString refusal(const FileCheck& check, const QString& path) {
    switch (check.verdict) {
    case FileVerdict::Missing:
        return QStringLiteral("找不到作业本文件 %1").arg(shown(path));
    case FileVerdict::Empty:
    case FileVerdict::Foreign:
    case FileVerdict::JournalWithoutFile:
        return QStringLiteral("%1 不是 Orvanta 的作业本文件").arg(shown(path));
    case FileVerdict::UnexpectedSchema:
        return cannotOpen(
            QStringLiteral("文件中的“%1”与 Orvanta 保存的作业本不同，可能是别的程序改动或做的")
                .arg(check.detail));
    case FileVerdict::Newer:
        return QStringLiteral("这个作业本由较新版本的 Orvanta 保存，请升级 Orvanta 后再打开");
    case FileVerdict::Damaged:
        return damaged(check.detail);
    case FileVerdict::Unreadable:
        return QStringLiteral("无法读取作业本文件（%1）").arg(check.detail);
    case FileVerdict::Usable:
        break;
    }
    return {};
}

// Why a read stopped, from SQLite's error.
QString readFailure(const QSqlError& error) {
    // Interrupt, TooBig and NoMemory are worded with the limit they met, using integer division (a
    // statement limit of 10500 ms shows as 10 seconds); every other code is treated as damage and
    // shows SQLite's own text.
    switch (SqliteCode(error)) {
    case sqlite_code::kInterrupt:
        return cannotOpen(QStringLiteral("读取超过 %1 秒仍未读完，已停止")
                              .arg(sqlite_limit::kStatementMs / 1000));
    case sqlite_code::kTooBig:
        return cannotOpen(QStringLiteral("文件中有一项长于 %1 MB")
                              .arg(sqlite_limit::kLongestValueBytes / (1024 * 1024)));
    case sqlite_code::kNoMemory:
        return cannotOpen(QStringLiteral("读取它需要的内存太多"));
    default:
        return damaged(error.databaseText());
    }
}

// The first limit a problem passes, worded, or empty. number counts from 1.
QString problemBeyondLimits(int number, const NotebookProblem& problem) {
    using namespace notebook_limit;
    const auto beyond = [number](const QString& what) {
        return QStringLiteral("第 %1 题%2").arg(number).arg(what);
    };
    // Checks run in a fixed order and return at the first failure, so only one limit is reported;
    // sizes are QString lengths in UTF-16 units, so a character outside the BMP counts twice.
    if (problem.title.size() > kTitleCharacters)
        return beyond(QStringLiteral("的标题长于 %1 个字").arg(kTitleCharacters));
    if (problem.problemText.size() > kProblemTextCharacters)
        return beyond(QStringLiteral("的题目长于 %1 个字").arg(kProblemTextCharacters));
    const PressEntry& entry = problem.entry;
    if (entry.inputs.size() > kInputsPerPress)
        return beyond(QStringLiteral("的计算有 %1 个输入，多于 %2 个")
                          .arg(entry.inputs.size())
                          .arg(kInputsPerPress));
    if (entry.marks.size() > kMarksPerPress)
        return beyond(QStringLiteral("的计算有 %1 个标记，多于 %2 个")
                          .arg(entry.marks.size())
                          .arg(kMarksPerPress));
    for (const PressInput& input : entry.inputs) {
        if (input.typed.size() > kTypedCharacters)
            return beyond(QStringLiteral("的一个输入长于 %1 个字").arg(kTypedCharacters));
        if (input.key.size() > kOtherCharacters || input.label.size() > kOtherCharacters)
            return beyond(QStringLiteral("的一个输入的名称长于 %1 个字").arg(kOtherCharacters));
    }
    for (const PressMark& mark : entry.marks)
        if (mark.key.size() > kOtherCharacters || mark.note.size() > kOtherCharacters)
            return beyond(QStringLiteral("的一个标记长于 %1 个字").arg(kOtherCharacters));
    // Pointers let one loop hold the press's six remaining text fields to the same limit.
    for (const QString* text :
         {&entry.page, &entry.group, &entry.groupKey, &entry.button, &entry.result, &entry.message})
        if (text->size() > kOtherCharacters)
            return beyond(QStringLiteral("的计算中有一项长于 %1 个字").arg(kOtherCharacters));
    return {};
}

NotebookOpening readProblems(SqliteConnection& connection) {
    // Counting first rejects an oversized notebook before any row is parsed; an invalid result is
    // treated as a failed read.
    const QVariant count = connection.value(QStringLiteral("SELECT count(*) FROM problem"));
    if (!count.isValid())
        return {std::nullopt, readFailure(connection.lastError())};
    if (count.toLongLong() > notebook_limit::kProblems)
        return {std::nullopt, cannotOpen(QStringLiteral("题目有 %1 道，多于 %2 道")
                                             .arg(count.toLongLong())
                                             .arg(notebook_limit::kProblems))};
    QSqlQuery query = connection.query();
    // Forward-only lets the rows be read as they come, without keeping them for scrolling back.
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT title, problem_text, entry FROM problem ORDER BY position")))
        return {std::nullopt, readFailure(query.lastError())};
    Notebook notebook;
    while (query.next()) {
        // Text that does not parse gives a null document whose object() is empty, so the
        // isObject() test below rejects it even if PressEntryFromJson accepts an empty object.
        const QJsonDocument entry = QJsonDocument::fromJson(query.value(2).toString().toUtf8());
        const std::optional<PressEntry> press = PressEntryFromJson(entry.object());
        if (!entry.isObject() || !press)
            return {std::nullopt, damaged({})};
        // The problem is appended before its limits are checked, so constLast() is the row just
        // read and number is its 1-based position.
        notebook.problems.append({query.value(0).toString(), query.value(1).toString(), *press});
        const int number = static_cast<int>(notebook.problems.size());
        if (const QString beyond = problemBeyondLimits(number, notebook.problems.constLast());
            !beyond.isEmpty())
            return {std::nullopt, cannotOpen(beyond)};
    }
    // next() returns false both at the end and on an error, so the last error tells a cut-short
    // read from a complete one.
    if (query.lastError().isValid())
        return {std::nullopt, readFailure(query.lastError())};
    return {notebook, {}};
}

// Writes the notebook into a new file at path.
bool write(const Notebook& notebook, const QString& path, QString* error) {
    SqliteConnection connection;
    const auto failed = [&] {
        *error = connection.lastError().databaseText();
        return false;
    };
    // DELETE journal mode leaves a committed notebook as a single file with no -wal or -shm beside
    // it, and FULL sync makes the commit durable before SaveNotebook renames it.
    if (!connection.open(path, SqliteConnection::Mode::ReadWrite, kBusyTimeoutMs) ||
        !connection.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) ||
        !connection.exec(QStringLiteral("PRAGMA synchronous = FULL")))
        return failed();
    WriteTransaction transaction(connection);
    if (!transaction.begun() || !connection.exec(QString::fromUtf8(kProblemTable)))
        return failed();
    QSqlQuery insert = connection.query();
    insert.prepare(QStringLiteral("INSERT INTO problem (position, title, problem_text, entry) "
                                  "VALUES (:position, :title, :text, :entry)"));
    for (qsizetype i = 0; i < notebook.problems.size(); ++i) {
        const NotebookProblem& problem = notebook.problems[i];
        // Positions count from 1 in list order, so the third problem gets position 3.
        insert.bindValue(QStringLiteral(":position"), i + 1);
        insert.bindValue(QStringLiteral(":title"), SqlText(problem.title));
        insert.bindValue(QStringLiteral(":text"), SqlText(problem.problemText));
        insert.bindValue(
            QStringLiteral(":entry"),
            QString::fromUtf8(
                QJsonDocument(PressEntryToJson(problem.entry)).toJson(QJsonDocument::Compact)));
        if (!connection.run(insert))
            return failed();
    }
    insert.finish();
    // The identity is written last, inside the transaction, so only a fully written file carries
    // what notebookKind() checks for.
    if (!connection.exec(
            QStringLiteral("PRAGMA application_id = %1").arg(kNotebookApplicationId)) ||
        !connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(kNotebookVersion)) ||
        !transaction.commit())
        return failed();
    return true;
}

// Removes a file SQLite was writing, with its journal.
void removeWithJournal(const QString& path) {
    // Removes the partial file and the rollback journal DELETE mode may leave beside it; either
    // may already be missing.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

} // namespace

QString NotebookExtension() {
    return QStringLiteral(".orvanta-notebook");
}

NotebookOpening OpenNotebook(const QString& path, const std::atomic<bool>* cancel) {
    const QFileInfo info(path);
    // The size limit is checked before SQLite touches the file.
    if (info.exists() && info.size() > notebook_limit::kFileBytes)
        return {std::nullopt, cannotOpen(QStringLiteral("文件大于 %1 MB，不像是一本作业本")
                                             .arg(notebook_limit::kFileBytes / (1024 * 1024)))};
    // A missing or empty file is classified without opening a connection here, so the message can
    // still say which it was.
    if (!info.exists() || info.size() == 0) {
        const FileCheck check = CheckSqliteFile(path, notebookKind(), CheckReading::Alone);
        return {std::nullopt, refusal(check, path)};
    }
    // Read as a file nobody writes meanwhile (a save replaces it whole), so that reading it
    // leaves nothing beside it, whatever journal mode it claims.
    SqliteConnection connection;
    if (!connection.open(path, SqliteConnection::Mode::Immutable, kBusyTimeoutMs,
                         FileTrust::Received))
        return {std::nullopt,
                refusal({FileVerdict::Unreadable, connection.lastError().databaseText()}, path)};
    connection.stopWhen(cancel);
    const FileCheck check =
        CheckOpenedSqliteFile(connection, notebookKind(), CheckDepth::EveryPage);
    // Cancellation is checked before the verdict is trusted, since a cancelled check may come back
    // with some other verdict.
    if (cancel && cancel->load())
        return {std::nullopt, {}, true};
    if (check.verdict != FileVerdict::Usable) {
        // An interrupt while cancel is not set means a time limit ran out, so it is worded as a
        // read that took too long rather than as damage.
        if (SqliteCode(connection.lastError()) == sqlite_code::kInterrupt)
            return {std::nullopt, readFailure(connection.lastError())};
        return {std::nullopt, refusal(check, path)};
    }
    connection.restartBudget();
    NotebookOpening opening = readProblems(connection);
    if (cancel && cancel->load())
        return {std::nullopt, {}, true};
    return opening;
}

// The same limits as opening, so whatever is saved can be opened again: the problem count first,
// then each problem numbered from 1, reporting only the first failure.
QString NotebookBeyondLimits(const Notebook& notebook) {
    if (notebook.problems.size() > notebook_limit::kProblems)
        return QStringLiteral("题目多于 %1 道").arg(notebook_limit::kProblems);
    for (qsizetype i = 0; i < notebook.problems.size(); ++i)
        if (const QString beyond =
                problemBeyondLimits(static_cast<int>(i) + 1, notebook.problems[i]);
            !beyond.isEmpty())
            return beyond;
    return {};
}

QString SaveNotebook(const Notebook& notebook, const QString& path) {
    // A file this program could not open again is not written.
    if (const QString beyond = NotebookBeyondLimits(notebook); !beyond.isEmpty())
        return QStringLiteral("无法保存作业本 %1：%2").arg(shown(path), beyond);
    // Written beside the target under a name of its own and renamed over it: the rename
    // replaces the old file in one step, so that no reader ever finds half a notebook, and
    // a failed or killed save leaves the old one as it was.
    const QString partial =
        path + QStringLiteral(".saving-%1")
                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    QString error;
    if (write(notebook, partial, &error)) {
        std::error_code renameError;
        // std::filesystem::rename replaces an existing target file; UTF-16 paths keep non-ASCII
        // names intact.
        std::filesystem::rename(std::filesystem::path(partial.toStdU16String()),
                                std::filesystem::path(path.toStdU16String()), renameError);
        if (!renameError)
            return {};
        // On a failed rename the error is the system's message, since write() left it empty.
        error = QString::fromLocal8Bit(renameError.message());
    }
    // Reached after a failed write or rename, so no partial file is left beside the notebook.
    removeWithJournal(partial);
    return QStringLiteral("无法保存作业本 %1：%2").arg(shown(path), error);
}
