#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <QString>
#include <functional>

// Why a file was not written.
enum class WriteFailure {
    None,
    DiskFull,     // no room left on the disk, or in the user's quota
    NoFolder,     // the folder to write in is not there
    NoPermission, // the folder or the file may not be written
    ReadOnlyDisk, // the disk is mounted read-only
    NotMade,      // the content could not be made (an image, a PDF's pages)
    Other,        // anything else, in the system's words
};

// What became of a file written whole or not at all: written, or why not.
struct FileWritten {
    WriteFailure failure = WriteFailure::None;
    QString systemText; // the system's own words for the failure, where it gave any

    bool ok() const { return failure == WriteFailure::None; }
    explicit operator bool() const { return ok(); }
    // Why not, in a few words a message can show after "文件未能保存：": "磁盘已满".
    QString reason() const;
};

// What a window says when a file it saves was not written: "文件未能保存：" and the reason,
// the path on a line of its own, and, where a file of that name is there, that it was left as
// it was.
QString FileNotSavedText(const QString& path, const FileWritten& written);

// A file written whole or not at all. What is written goes to a temporary file beside the
// target (QSaveFile), every write checked, and commit() renames it over the target only when
// all of it was written and is on the disk. Whatever fails, a file already at the path stays
// byte for byte as it was and the temporary file is removed. The first failure is kept:
// every later write fails at once, so that a writer that does not look at each result (a
// PDF engine, an image encoder) still ends in a failed commit.
class WholeFile : public QIODevice {
  public:
    explicit WholeFile(const QString& path);
    ~WholeFile() override;

    // Creates the temporary file (only WriteOnly is meaningful).
    bool open(OpenMode mode = WriteOnly) override;
    // Written front to back, never read or sought.
    bool isSequential() const override { return true; }

    // Discards everything written: the target stays as it was. A failure already met is kept
    // as the reason; otherwise the reason is why.
    void cancel(WriteFailure why = WriteFailure::NotMade);
    // Puts the file in place when every write succeeded; otherwise discards it.
    FileWritten commit();
    // The first failure so far (none while all is well).
    const FileWritten& result() const { return result_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

  private:
    bool writeAll(const char* data, qint64 size);
    bool drain();
    void fail(WriteFailure failure, const QString& systemText);
    void failFromSystem(int error);

    QSaveFile file_;
    QByteArray buffer_;
    FileWritten result_;
    bool done_ = false;
};

// Writes path whole or not at all: opens a WholeFile, lets write fill it (write returns false
// when it could not make the content, or stops early when file.result() says a write failed)
// and commits it.
FileWritten WriteWholeFile(const QString& path, const std::function<bool(WholeFile&)>& write);

// The reason for a system error number (errno), as FileWritten words it.
FileWritten FileWrittenFromError(int error);
