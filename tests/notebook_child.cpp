#include "tests/notebook_child.h"

#include "notebook/HistoryRecorder.h"
#include "notebook/HistoryStore.h"
#include "tests/notebook_presses.h"

#include <QCoreApplication>
#include <cstdio>
#include <grp.h>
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
    return 0;
}

} // namespace

int Run(const QStringList& arguments) {
    if (arguments.size() == 4 && arguments[1] == kRecord)
        return record(arguments[2], arguments[3].toInt());
    if (arguments.size() == 3 && arguments[1] == kReadOnly)
        return readOnly(arguments[2]);
    return -1;
}

} // namespace notebook_child
