/*
 * Builds the Chinese texts that HistoryStatus carries for the window. Most wrap a reason in the
 * common cannot-write prefix, and paths are shown with the platform's separators. WriteFailed
 * picks a reason from SQLite's result code, looking at the folder and the file on disk to tell
 * which one refuses writing.
 */
#include "notebook/HistoryStatus.h"

#include "notebook/SqliteConnection.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString cannotWrite(const QString& why) {
    return QStringLiteral("历史记录无法写入：") + why;
}

// Gives a path in the platform's own form, with backslashes on Windows.
QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

QString HistoryStatus::setAsideNotice() const {
    // Empty unless this status came from the open that moved a file aside, so the window shows
    // nothing otherwise.
    if (setAsideFile.isEmpty())
        return {};
    return QStringLiteral("原有的历史记录文件已损坏或无法识别，已改名保存为 %1；"
                          "新的历史记录从现在开始。")
        .arg(shown(setAsideFile));
}

namespace history_problem {

QString FolderNotCreated(const QString& folder) {
    return cannotWrite(QStringLiteral("无法建立文件夹 %1").arg(shown(folder)));
}

QString FolderReadOnly(const QString& folder) {
    return cannotWrite(QStringLiteral("文件夹 %1 不允许写入").arg(shown(folder)));
}

QString FileReadOnly(const QString& file) {
    return cannotWrite(QStringLiteral("文件 %1 是只读的").arg(shown(file)));
}

QString WrittenByNewerVersion() {
    return cannotWrite(QStringLiteral("历史记录文件由较新版本的 Orvanta 写入，本版本不改动它"));
}

QString FileUnreadable(const QString& detail) {
    return cannotWrite(QStringLiteral("无法读取历史记录文件（%1）").arg(detail));
}

QString CannotSetAside(const QString& file) {
    return cannotWrite(QStringLiteral("历史记录文件 %1 已损坏，且无法改名保存").arg(shown(file)));
}

QString NewestUnread(const QString& folder) {
    // Carries no write-failure prefix: it speaks of presses that cannot be read, not of writing.
    return QStringLiteral("文件夹 %1 不允许写入，最新的计算记录无法读出，这里没有列出")
        .arg(shown(folder));
}

QString CannotRead(const QString& detail) {
    return QStringLiteral("历史记录无法读取：") + detail;
}

QString WriteFailed(const QSqlError& error, const QString& file) {
    const QString folder = QFileInfo(file).absolutePath();
    switch (SqliteCode(error)) {
    case sqlite_code::kFull:
        return cannotWrite(QStringLiteral("磁盘已满"));
    case sqlite_code::kReadOnly:
    case sqlite_code::kCantOpen:
        // The folder is asked first, since SQLite makes its journal files beside the file; only a
        // writable folder leaves the file itself as the cause.
        if (!QFileInfo(folder).isWritable())
            return FolderReadOnly(folder);
        if (QFileInfo::exists(file) && !QFileInfo(file).isWritable())
            return FileReadOnly(file);
        return cannotWrite(QStringLiteral("无法打开文件 %1").arg(shown(file)));
    case sqlite_code::kBusy:
        return cannotWrite(QStringLiteral("历史记录文件正被另一个程序占用"));
    case sqlite_code::kCorrupt:
    case sqlite_code::kNotADatabase:
        return cannotWrite(QStringLiteral("历史记录文件已损坏，下次启动时将另存并重新开始"));
    default:
        return cannotWrite(QStringLiteral("写入文件时出错（%1）").arg(error.databaseText()));
    }
}

} // namespace history_problem
