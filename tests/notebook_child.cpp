#include "tests/notebook_child.h"

#include "notebook/HistoryRecorder.h"
#include "notebook/HistoryStore.h"
#include "notebook/SqliteConnection.h"
#include "tests/notebook_presses.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QThread>
#include <cstdio>
#include <grp.h>
#include <memory>
#include <unistd.h>

namespace notebook_child {
namespace {

// Prints a line at once: the parent reads it while this process may be killed.
void say(std::FILE* stream, const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
    std::fflush(stream);
}

// Records count presses and prints "recorded ID" for each as it is committed; exits 0 when
// all are, 1 as soon as the history cannot be written.
int record(const QString& folder, int count) {
    HistoryRecorder recorder(folder);
    int done = 0;
    QObject::connect(&recorder, &HistoryRecorder::opened, [](const HistoryStatus& status) {
        if (!status.writable) {
            say(stderr, status.problem);
            QCoreApplication::exit(1);
        }
    });
    QObject::connect(&recorder, &HistoryRecorder::statusChanged, [](const HistoryStatus& status) {
        if (!status.writable) {
            say(stderr, status.problem);
            QCoreApplication::exit(1);
        }
    });
    QObject::connect(&recorder, &HistoryRecorder::recorded, [&](const PressEntry& entry) {
        say(stdout, QStringLiteral("recorded %1").arg(entry.id));
        if (++done == count)
            QCoreApplication::exit(0);
    });
    recorder.open();
    for (int i = 0; i < count; ++i) {
        const QByteArray amount = QByteArray::number(i);
        recorder.record(EqualSeriesPress(amount.constData(), "10", "1000", " 8.144"));
    }
    return count == 0 ? 0 : QCoreApplication::exec();
}

// The rights of the user nobody, so that a read-only folder is read-only for this process
// even when the tests run as root, whom permissions do not stop.
bool dropRoot() {
    constexpr gid_t kNobody = 65534;
    if (geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// Opens the history in folder and prints what the store says: "writable 0|1",
// "problem TEXT", "recorded ID" for one press tried, "count N" presses readable.
int readOnly(const QString& folder) {
    if (!dropRoot())
        return kCannotDropRoot;
    HistoryStore store(folder);
    const HistoryStatus status = store.open();
    say(stdout, QStringLiteral("writable %1").arg(status.writable));
    say(stdout, QStringLiteral("problem ") + status.problem);
    say(stdout,
        QStringLiteral("recorded %1").arg(store.record(EqualSeriesPress("1", "2", "3", "4"))));
    say(stdout, QStringLiteral("count %1").arg(store.count({})));
    HistoryStore reader(folder);
    say(stdout, QStringLiteral("reader ") + reader.openForReading().problem);
    say(stdout, QStringLiteral("reader count %1").arg(reader.count({})));
    return 0;
}

int session(const QString& folder) {
    HistoryRecorder recorder(folder);
    std::unique_ptr<HistoryStore> window;
    int pressesLeft = 0;
    QObject::connect(&recorder, &HistoryRecorder::opened,
                     [](const HistoryStatus&) { say(stdout, QStringLiteral("opened")); });
    QObject::connect(&recorder, &HistoryRecorder::recorded, [&](const PressEntry& entry) {
        say(stdout, QStringLiteral("recorded %1").arg(entry.id));
        if (--pressesLeft == 0)
            say(stdout, QStringLiteral("pressed"));
    });
    recorder.open();
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[256];
        if (!std::fgets(line, sizeof line, stdin)) {
            QCoreApplication::exit(1);
            return;
        }
        const QStringList words = QString::fromUtf8(line).trimmed().split(QLatin1Char(' '));
        if (words[0] == QLatin1String("window")) {
            window = std::make_unique<HistoryStore>(folder);
            window->openForReading();
            say(stdout, QStringLiteral("window"));
        } else if (words[0] == QLatin1String("press") && words.size() == 2) {
            pressesLeft += words[1].toInt();
            for (int i = words[1].toInt(); i > 0; --i)
                recorder.record(
                    EqualSeriesPress(QByteArray::number(i).constData(), "10", "1000", " 8.144"));
        } else if (words[0] == QLatin1String("quit")) {
            // As the calculator quits: its windows go before the recorder.
            window.reset();
            QCoreApplication::exit(0);
        }
    });
    return QCoreApplication::exec();
}

int holdLock(const QString& folder, int milliseconds) {
    SqliteConnection file;
    if (!file.open(QDir(folder).filePath(HistoryStore::fileName()),
                   SqliteConnection::Mode::ReadWrite, 1000) ||
        !file.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        say(stderr, file.lastError().text());
        return 1;
    }
    say(stdout, QStringLiteral("holding"));
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    file.exec(QStringLiteral("ROLLBACK"));
    return 0;
}

} // namespace

int Run(const QStringList& arguments) {
    if (arguments.size() == 4 && arguments[1] == kRecord)
        return record(arguments[2], arguments[3].toInt());
    if (arguments.size() == 3 && arguments[1] == kReadOnly)
        return readOnly(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == kSession)
        return session(arguments[2]);
    if (arguments.size() == 4 && arguments[1] == kHoldLock)
        return holdLock(arguments[2], arguments[3].toInt());
    return -1;
}

} // namespace notebook_child
