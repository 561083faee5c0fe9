#pragma once

#include <QSqlError>
#include <QString>

// Whether the history can keep presses, and what the window should say about it.
struct HistoryStatus {
    bool writable = false; // recording calls store presses (when recording is switched on)
    // Why presses are not stored, for the window: "历史记录无法写入：磁盘已满". Empty when
    // writable.
    QString problem;
    // Set only in the status of the open that found the history file damaged or foreign and
    // moved it aside: where it is now. The window says so once (setAsideNotice).
    QString setAsideFile;

    // "原有的历史记录文件已损坏，已改名保存为 …；新的历史记录从现在开始。", or empty.
    QString setAsideNotice() const;
};

// The problem texts, in Chinese, each beginning "历史记录无法写入：".
namespace history_problem {
QString FolderNotCreated(const QString& folder);
QString FolderReadOnly(const QString& folder);
QString FileReadOnly(const QString& file);
QString WrittenByNewerVersion();
QString FileUnreadable(const QString& detail);
QString CannotSetAside(const QString& file);
// Why a write failed, from SQLite's error: a full disk, a read-only file or folder, a lock
// held too long by another instance, a damaged file, or any other error with its text.
QString WriteFailed(const QSqlError& error, const QString& file);
// The newest presses lie in the journal of a history in a folder this user may not write,
// which SQLite can read only with a shared-memory file it cannot make there.
QString NewestUnread(const QString& folder);
// Why an existing history cannot be read (by `orvanta --history`): "历史记录无法读取：…".
QString CannotRead(const QString& detail);
} // namespace history_problem
