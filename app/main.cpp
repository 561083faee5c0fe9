#include "app/CommandLine.h"
#include "app/Startup.h"
#include "common/WholeFile.h"
#include "notebook/HistoryFolder.h"
#include "notebook/HistoryJsonLines.h"
#include "notebook/HistoryStore.h"

#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// Writes a text to a terminal stream, in UTF-8.
void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

// Why standard output did not take what was written to it, in a few words.
QString outputErrorText(int error) {
    switch (error) {
    case EBADF:
        return QStringLiteral("标准输出没有打开");
    case EPIPE:
        return QStringLiteral("读取输出的程序已经退出");
    default:
        return FileWrittenFromError(error).reason();
    }
}

// The error of a write to standard output that failed: errno, or EIO where it says nothing.
int outputError() {
    return errno != 0 ? errno : EIO;
}

// Writes the recorded presses to standard output, oldest first, one JSON object a line; an
// empty or missing history writes nothing. Reads the history the window records into, and
// changes nothing in it. Returns the exit code: 1, with a word on standard error, when the
// history cannot be read or standard output does not take all of it (a full disk, /dev/full),
// so that a script never takes a part for the whole.
int printHistory() {
    HistoryStore store(HistoryFolder());
    const HistoryStatus status = store.openForReading();
    if (!status.problem.isEmpty()) {
        print(stderr, QStringLiteral("orvanta：") + status.problem + QLatin1Char('\n'));
        return 1;
    }
    int writeError = 0;
    const bool read = store.forEachOldestFirst([&writeError](const PressEntry& entry) {
        if (writeError != 0)
            return; // the lines after a lost one would be no use
        const QByteArray line = HistoryJsonLine(entry);
        const auto size = static_cast<std::size_t>(line.size());
        errno = 0;
        if (std::fwrite(line.constData(), 1, size, stdout) != size)
            writeError = outputError();
    });
    if (!read) {
        print(stderr, QStringLiteral("orvanta：历史记录无法读取\n"));
        return 1;
    }
    errno = 0;
    if (writeError == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout)))
        writeError = outputError();
    if (writeError != 0) {
        print(stderr, QStringLiteral("orvanta：历史记录未能全部输出：") +
                          outputErrorText(writeError) + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const QStringList notebooks = ReadCommandLine(argc, argv, printHistory);
    return RunCalculator(argc, argv, notebooks);
}
