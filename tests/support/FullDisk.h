#pragma once

#include "common/WholeFile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

// The names of the files in a folder, hidden ones too (a temporary file left over).
inline QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A folder on a small file system of its own (tmpfs), which a test fills to the last byte:
// what a full disk gives a program that writes there. Mounting takes root, as the CI runs;
// elsewhere skipReason() says why there is none, for GTEST_SKIP.
class FullDisk {
  public:
    // Room enough for the earlier file and any export, filled before the export is tried.
    explicit FullDisk(const char* size = "size=8m") {
        if (::geteuid() != 0) {
            skip_ = QStringLiteral("mounting a small file system to fill needs root");
            return;
        }
        if (!folder_.isValid()) {
            skip_ = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray where = QFile::encodeName(folder_.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, size) != 0) {
            skip_ =
                QStringLiteral("cannot mount tmpfs: ") + QString::fromLocal8Bit(strerror(errno));
            return;
        }
        mounted_ = true;
    }
    ~FullDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString skipReason() const { return skip_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Puts a file there, while there is room; returns whether all of it was written.
    bool put(const QString& name, const QByteArray& bytes) const {
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }
    // Takes every byte left with a file of its own (kFiller); returns whether the disk is full.
    // Never on a disk that is not the test's own.
    bool fill() const {
        if (!mounted_)
            return false;
        const int fd = ::open(QFile::encodeName(filePath(kFiller)).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        ssize_t written = 0;
        do
            written = ::write(fd, block.constData(), static_cast<size_t>(block.size()));
        while (written > 0);
        const bool full = written < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }
    // Gives the room back.
    bool free() const { return QFile::remove(filePath(kFiller)); }

    QStringList files() const { return FilesIn(folder_.path()); }

    static inline const QString kFiller = QStringLiteral("filler");

  private:
    QTemporaryDir folder_;
    QString skip_;
    bool mounted_ = false;
};

// A file's SHA-256, to tell that it is byte for byte what it was; empty where it is not there.
inline QByteArray FileChecksum(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// An export as a test drives it: writes its file at path.
using ExportTo = std::function<FileWritten(const QString& path)>;

// An export written in a folder: its file, beginning with start, and nothing else beside it.
inline void ExpectWrittenAlone(const QString& folder, const QString& name, const ExportTo& write,
                               const QByteArray& start) {
    const QString path = QDir(folder).filePath(name);
    const FileWritten written = write(path);
    EXPECT_TRUE(written.ok()) << written.reason().toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.read(start.size()) == start);
    EXPECT_EQ(FilesIn(folder), QStringList{name});
}

// An export on a disk filled to the last byte: it fails saying the disk is full, the earlier
// file of that name stays byte for byte and no temporary file is left beside it. Given the room
// back, it writes its file whole and alone.
inline void ExpectWholeOrNothingOnAFullDisk(const FullDisk& disk, const QString& name,
                                            const ExportTo& write, const QByteArray& start) {
    ASSERT_EQ(disk.skipReason(), QString());
    const QString path = disk.filePath(name);
    ASSERT_TRUE(disk.put(name, QByteArray("an earlier, good file\n").repeated(100)));
    const QByteArray earlier = FileChecksum(path);
    ASSERT_TRUE(disk.fill());
    const FileWritten full = write(path);
    EXPECT_EQ(full.failure, WriteFailure::DiskFull) << full.reason().toStdString();
    EXPECT_EQ(FileChecksum(path), earlier);
    EXPECT_EQ(disk.files(), QStringList({FullDisk::kFiller, name}));
    ASSERT_TRUE(disk.free());
    ExpectWrittenAlone(disk.path(), name, write, start);
}
