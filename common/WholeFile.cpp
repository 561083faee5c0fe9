#include "common/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Writes are gathered to this size: a PDF engine writes thousands of small pieces, and each
// write to the temporary file is a system call whose result is checked.
constexpr qint64 kChunk = 64 * 1024;

} // namespace

QString FileWritten::reason() const {
    switch (failure) {
    case WriteFailure::None:
        return {};
    case WriteFailure::DiskFull:
        return QStringLiteral("磁盘已满");
    case WriteFailure::NoFolder:
        return QStringLiteral("文件夹不存在");
    case WriteFailure::NoPermission:
        return QStringLiteral("没有写入权限");
    case WriteFailure::ReadOnlyDisk:
        return QStringLiteral("磁盘是只读的");
    case WriteFailure::NotMade:
        return QStringLiteral("文件内容未能生成");
    case WriteFailure::Other:
        break;
    }
    return systemText.isEmpty() ? QStringLiteral("写入出错") : systemText;
}

QString FileNotSavedText(const QString& path, const FileWritten& written) {
    QString text = QStringLiteral("文件未能保存：") + written.reason() + QLatin1Char('\n') +
                   QDir::toNativeSeparators(path);
    if (QFileInfo(path).isFile())
        text += QStringLiteral("\n原有的同名文件没有改动。");
    return text;
}

FileWritten FileWrittenFromError(int error) {
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return {WriteFailure::DiskFull, text};
    case ENOENT:
    case ENOTDIR:
        return {WriteFailure::NoFolder, text};
    case EACCES:
    case EPERM:
        return {WriteFailure::NoPermission, text};
    case EROFS:
        return {WriteFailure::ReadOnlyDisk, text};
    default:
        return {WriteFailure::Other, text};
    }
}

WholeFile::WholeFile(const QString& path) : file_(path) {}

// QSaveFile discards a temporary file that was never committed.
WholeFile::~WholeFile() = default;

bool WholeFile::open(OpenMode mode) {
    if (isOpen() || done_ || !(mode & WriteOnly) || (mode & (ReadOnly | Append)))
        return false;
    errno = 0;
    // Gathered here, so the file writes each chunk straight through.
    if (!file_.open(WriteOnly | Unbuffered)) {
        const int error = errno;
        const QString system = file_.errorString();
        done_ = true;
        if (!QFileInfo(QFileInfo(file_.fileName()).absolutePath()).isDir())
            fail(WriteFailure::NoFolder, system);
        else if (error != 0)
            fail(FileWrittenFromError(error).failure, system);
        else
            fail(WriteFailure::Other, system);
        return false;
    }
    buffer_.reserve(kChunk);
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 WholeFile::writeData(const char* data, qint64 size) {
    if (!result_.ok() || done_)
        return -1;
    if (buffer_.size() + size > kChunk && !drain())
        return -1;
    if (size >= kChunk) {
        if (!writeAll(data, size))
            return -1;
    } else {
        buffer_.append(data, size);
    }
    return size;
}

// A write may take only part (a disk filling up): the rest is written again until it is all
// taken or the file says why not.
bool WholeFile::writeAll(const char* data, qint64 size) {
    while (size > 0) {
        errno = 0;
        const qint64 written = file_.write(data, size);
        if (written <= 0) {
            const int error = errno;
            if (file_.error() == QFileDevice::ResourceError)
                fail(WriteFailure::DiskFull, file_.errorString());
            else if (error != 0)
                fail(FileWrittenFromError(error).failure, file_.errorString());
            else
                fail(WriteFailure::Other, file_.errorString());
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool WholeFile::drain() {
    const bool written = writeAll(buffer_.constData(), buffer_.size());
    buffer_.truncate(0); // keeps its room for the next chunk
    return written;
}

void WholeFile::fail(WriteFailure failure, const QString& systemText) {
    if (result_.ok())
        result_ = {failure, systemText};
    buffer_.clear();
    if (file_.isOpen()) {
        // Committing a cancelled QSaveFile removes its temporary file now, not at the end.
        file_.cancelWriting();
        file_.commit();
    }
    // Left open: a writer that goes on writing is refused quietly, without a warning at each write.
    done_ = true;
}

void WholeFile::failFromSystem(int error) {
    const FileWritten written = FileWrittenFromError(error);
    fail(written.failure, written.systemText);
}

void WholeFile::cancel(WriteFailure why) {
    fail(why, {});
}

FileWritten WholeFile::commit() {
    if (!result_.ok() || done_ || !drain()) {
        QIODevice::close();
        return result_;
    }
#ifdef Q_OS_UNIX
    // QSaveFile syncs too but does not look at the result; a disk that takes the data only
    // when it is flushed (a network or quota-bound one) says here that it is full.
    const int fd = file_.handle();
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL) {
        failFromSystem(errno);
        QIODevice::close();
        return result_;
    }
#endif
    errno = 0;
    if (!file_.commit()) {
        const int error = errno;
        const QString system = file_.errorString();
        done_ = true;
        QIODevice::close();
        result_ = error != 0 ? FileWritten{FileWrittenFromError(error).failure, system}
                             : FileWritten{WriteFailure::Other, system};
        return result_;
    }
    done_ = true;
    QIODevice::close();
    return result_;
}

FileWritten WriteWholeFile(const QString& path, const std::function<bool(WholeFile&)>& write) {
    WholeFile file(path);
    if (!file.open())
        return file.result();
    if (!write(file)) {
        file.cancel();
        return file.result();
    }
    return file.commit();
}
