#include "notebook/NotebookFile.h"

#include "notebook/PressEntryJson.h"
#include "notebook/SqliteConnection.h"
#include "notebook/SqliteFileCheck.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <filesystem>
#include <system_error>

namespace {

// A notebook is opened and saved by the student, who waits for it: a lock is not waited on.
constexpr int kBusyTimeoutMs = 1000;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString damaged(const QString& detail) {
    return QStringLiteral("作业本文件已损坏，无法打开") +
           (detail.isEmpty() ? QString() : QStringLiteral("：") + detail);
}

QString refusal(const FileCheck& check, const QString& path) {
    switch (check.verdict) {
    case FileVerdict::Missing:
        return QStringLiteral("找不到作业本文件 %1").arg(shown(path));
    case FileVerdict::Empty:
    case FileVerdict::Foreign:
        return QStringLiteral("%1 不是 Orvanta 的作业本文件").arg(shown(path));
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

NotebookOpening readProblems(const QString& path) {
    SqliteConnection connection;
    if (!connection.open(path, SqliteConnection::Mode::Immutable, kBusyTimeoutMs))
        return {std::nullopt, damaged(connection.lastError().databaseText())};
    QSqlQuery query = connection.query();
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT title, problem_text, entry FROM problem ORDER BY position")))
        return {std::nullopt, damaged(query.lastError().databaseText())};
    Notebook notebook;
    while (query.next()) {
        const QJsonDocument entry = QJsonDocument::fromJson(query.value(2).toString().toUtf8());
        const std::optional<PressEntry> press = PressEntryFromJson(entry.object());
        if (!entry.isObject() || !press)
            return {std::nullopt, damaged({})};
        notebook.problems.append({query.value(0).toString(), query.value(1).toString(), *press});
    }
    if (query.lastError().isValid())
        return {std::nullopt, damaged(query.lastError().databaseText())};
    return {notebook, {}};
}

// Writes the notebook into a new file at path.
bool write(const Notebook& notebook, const QString& path, QString* error) {
    SqliteConnection connection;
    const auto failed = [&] {
        *error = connection.lastError().databaseText();
        return false;
    };
    if (!connection.open(path, SqliteConnection::Mode::ReadWrite, kBusyTimeoutMs) ||
        !connection.exec(QStringLiteral("PRAGMA journal_mode = DELETE")))
        return failed();
    WriteTransaction transaction(connection);
    if (!transaction.begun() ||
        !connection.exec(QStringLiteral(
            "CREATE TABLE problem (position INTEGER PRIMARY KEY, title TEXT NOT NULL, "
            "problem_text TEXT NOT NULL, entry TEXT NOT NULL)")))
        return failed();
    QSqlQuery insert = connection.query();
    insert.prepare(QStringLiteral("INSERT INTO problem (position, title, problem_text, entry) "
                                  "VALUES (:position, :title, :text, :entry)"));
    for (qsizetype i = 0; i < notebook.problems.size(); ++i) {
        const NotebookProblem& problem = notebook.problems[i];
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
    if (!connection.exec(
            QStringLiteral("PRAGMA application_id = %1").arg(kNotebookApplicationId)) ||
        !connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(kNotebookVersion)) ||
        !transaction.commit())
        return failed();
    return true;
}

} // namespace

QString NotebookExtension() {
    return QStringLiteral(".orvanta-notebook");
}

NotebookOpening OpenNotebook(const QString& path) {
    // A notebook is read as a file nobody writes meanwhile (a save replaces it whole), so
    // that reading it leaves nothing beside it, whatever journal mode it claims.
    const FileCheck check =
        CheckSqliteFile(path, kNotebookApplicationId, kNotebookVersion, CheckReading::Alone);
    if (check.verdict != FileVerdict::Usable)
        return {std::nullopt, refusal(check, path)};
    return readProblems(path);
}

QString SaveNotebook(const Notebook& notebook, const QString& path) {
    // Written beside the target and renamed over it: the rename replaces the old file in one
    // step, so that no reader ever finds half a notebook.
    const QString partial = path + QStringLiteral(".saving");
    QFile::remove(partial);
    QString error;
    if (write(notebook, partial, &error)) {
        std::error_code renameError;
        std::filesystem::rename(std::filesystem::path(partial.toStdU16String()),
                                std::filesystem::path(path.toStdU16String()), renameError);
        if (!renameError)
            return {};
        error = QString::fromLocal8Bit(renameError.message());
    }
    QFile::remove(partial);
    return QStringLiteral("无法保存作业本 %1：%2").arg(shown(path), error);
}
