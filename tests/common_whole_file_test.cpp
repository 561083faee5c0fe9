// A file written whole or not at all: on a disk filled to the last byte, in a folder that is
// not there, by a writer that gives up, the earlier file of that name stays byte for byte and
// no temporary file is left; written, the file is the new one and stands alone.
#include "common/WholeFile.h"
#include "tests/support/FullDisk.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

const QByteArray kEarlier = QByteArray("an earlier, good file\n").repeated(200);
const QString kName = QStringLiteral("作业.txt");

struct WriterRow {
    const char* name;
    QByteArray bytes;
    int pieces; // written in this many writes of equal size
};

void PrintTo(const WriterRow& row, std::ostream* out) {
    *out << row.name;
}

// Writes the row's bytes in its pieces, each write's result checked, as the exports do.
bool WriteRow(WholeFile& file, const WriterRow& row) {
    const qsizetype piece = row.bytes.size() / row.pieces;
    for (qsizetype at = 0; at < row.bytes.size(); at += piece)
        if (file.write(row.bytes.mid(at, piece)) != std::min(piece, row.bytes.size() - at))
            return false;
    return true;
}

class WholeFileOnAFullDisk : public testing::TestWithParam<WriterRow> {};

// A write larger than the file gathers goes through at once and fails there; small ones are
// gathered and fail when they reach the disk, or only at the commit.
TEST_P(WholeFileOnAFullDisk, KeepsTheEarlierFileAndSaysTheDiskIsFull) {
    const WriterRow& row = GetParam();
    FullDisk disk;
    if (!disk.skipReason().isEmpty())
        GTEST_SKIP() << disk.skipReason().toStdString();
    const QString path = disk.filePath(kName);
    ASSERT_TRUE(disk.put(kName, kEarlier));
    const QByteArray earlier = FileChecksum(path);
    ASSERT_TRUE(disk.fill());

    const FileWritten full =
        WriteWholeFile(path, [&](WholeFile& file) { return WriteRow(file, row); });
    EXPECT_FALSE(full.ok());
    EXPECT_EQ(full.failure, WriteFailure::DiskFull);
    EXPECT_EQ(full.reason(), QStringLiteral("磁盘已满"));
    EXPECT_EQ(FileChecksum(path), earlier);
    EXPECT_EQ(disk.files(), QStringList({FullDisk::kFiller, kName}));

    ASSERT_TRUE(disk.free());
    EXPECT_TRUE(WriteWholeFile(path, [&](WholeFile& file) { return WriteRow(file, row); }).ok());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), row.bytes);
    EXPECT_EQ(disk.files(), QStringList{kName});
}

INSTANTIATE_TEST_SUITE_P(
    Writers, WholeFileOnAFullDisk,
    testing::Values(WriterRow{"one_large_write", QByteArray(1 << 20, 'a'), 1},
                    WriterRow{"many_small_writes", QByteArray(300 * 1000, 'b'), 3000},
                    WriterRow{"written_only_at_the_commit", QByteArray("ten bytes\n"), 1}),
    [](const testing::TestParamInfo<WriterRow>& info) { return std::string(info.param.name); });

// Wherever a write cannot be whole the earlier file stays; a file written whole stands alone.
TEST(WholeFile, ReplacesTheFileOnlyWhenWhole) {
    const struct {
        const char* name;
        const char* path; // in the test's folder
        std::function<bool(WholeFile&)> write;
        WriteFailure failure;
    } rows[] = {
        {"written", "作业.txt", [](WholeFile& file) { return file.write("new\n") == 4; },
         WriteFailure::None},
        {"a writer that gives up half way", "作业.txt",
         [](WholeFile& file) { return file.write("half") == 4 && false; }, WriteFailure::NotMade},
        {"a folder that is not there", "没有这个文件夹/作业.txt",
         [](WholeFile& file) { return file.write("new\n") == 4; }, WriteFailure::NoFolder},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString earlierPath = folder.filePath(kName);
        QFile earlier(earlierPath);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        ASSERT_EQ(earlier.write(kEarlier), kEarlier.size());
        earlier.close();
        const QByteArray checksum = FileChecksum(earlierPath);

        const FileWritten written =
            WriteWholeFile(folder.filePath(QString::fromUtf8(row.path)), row.write);
        EXPECT_EQ(written.failure, row.failure);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{kName});
        EXPECT_EQ(FileChecksum(earlierPath),
                  row.failure == WriteFailure::None
                      ? QCryptographicHash::hash("new\n", QCryptographicHash::Sha256).toHex()
                      : checksum);
    }
}

// What a window says: the reason, the path, and that the earlier file is as it was.
TEST(WholeFile, SaysWhyTheFileWasNotSaved) {
    QTemporaryDir folder;
    const QString there = folder.filePath(QStringLiteral("表.csv"));
    QFile file(there);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(FileNotSavedText(there, {WriteFailure::DiskFull, QStringLiteral("No space")}),
              QStringLiteral("文件未能保存：磁盘已满\n") + there +
                  QStringLiteral("\n原有的同名文件没有改动。"));
    const QString absent = folder.filePath(QStringLiteral("无/表.csv"));
    EXPECT_EQ(FileNotSavedText(absent, {WriteFailure::NoFolder, {}}),
              QStringLiteral("文件未能保存：文件夹不存在\n") + absent);
    EXPECT_EQ(FileNotSavedText(absent, {WriteFailure::Other, QStringLiteral("Input/output error")}),
              QStringLiteral("文件未能保存：Input/output error\n") + absent);
}

} // namespace
