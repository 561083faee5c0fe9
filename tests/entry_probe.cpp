// The program's own entry point, the command line read and the calculator started as
// `orvanta` does it, in a program that reports what opened and quits: the GUI tests start it
// with notebook files as a user or a file manager starts orvanta. Once every file named has
// its window or its message (each message answered with its OK), it prints, one a line,
//   calculator                      when the calculator's window is shown
//   notebook PATH<TAB>TITLE|TITLE…  for each notebook window, its file and its problems
//   message TEXT                    for each message box, its lines joined by " | "
// and exits 0; after a minute without them, it prints what it has and exits 3. With
// ORVANTA_PROBE_SHOTS naming a folder, it also saves there a picture of each window it reports,
// a few seconds later, once the workings are drawn.
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "names/MainWindowNames.h"
#include "notebook/widgets/NotebookWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int kDeadlineMs = 60000;

// Pictures of the calculator and the notebooks, for the documentation.
void savePictures(const QString& folder) {
    int notebooks = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (window->objectName() == QLatin1String(main_window::kWindow))
            window->grab().save(folder + QStringLiteral("/calculator.png"));
        else if (qobject_cast<NotebookWindow*>(window))
            window->grab().save(folder + QStringLiteral("/notebook-%1.png").arg(++notebooks));
    }
}

void report(const QStringList& messages, int exitCode) {
    if (const QString folder = qEnvironmentVariable("ORVANTA_PROBE_SHOTS"); !folder.isEmpty()) {
        QTimer::singleShot(3000, QCoreApplication::instance(), [folder] { savePictures(folder); });
        QTimer::singleShot(3100, QCoreApplication::instance(), [messages, exitCode] {
            qunsetenv("ORVANTA_PROBE_SHOTS");
            report(messages, exitCode);
        });
        return;
    }
    QStringList lines;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(main_window::kWindow) && window->isVisible())
            lines << QStringLiteral("calculator");
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* notebook = qobject_cast<NotebookWindow*>(window);
            notebook && notebook->isVisible()) {
            QStringList titles;
            for (const NotebookProblem& problem : notebook->notebook().problems)
                titles << problem.title;
            lines << QStringLiteral("notebook %1\t%2")
                         .arg(notebook->filePath(), titles.join(QLatin1Char('|')));
        }
    for (const QString& message : messages)
        lines << QStringLiteral("message ") + message;
    std::fputs((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
    QCoreApplication::exit(exitCode);
}

int visibleNotebooks() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<NotebookWindow*>(window) && window->isVisible())
            ++count;
    return count;
}

// Watches the application the entry point starts (not the one that reads the command line,
// which runs no event loop): answers message boxes, and reports once all is open.
void watch() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        // A file named twice opens once.
        QSet<QString> named;
        for (const QString& argument : QCoreApplication::arguments().mid(1))
            named << QFileInfo(argument).absoluteFilePath();
        const qsizetype files = named.size();
        const QDeadlineTimer deadline(kDeadlineMs);
        auto messages = std::make_shared<QStringList>();
        auto* timer = new QTimer(QCoreApplication::instance());
        QObject::connect(timer, &QTimer::timeout, [=] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *messages << box->text().replace(QLatin1Char('\n'), QStringLiteral(" | "));
                box->button(QMessageBox::Ok)->click();
            }
            bool reading = false;
            for (QWidget* window : QApplication::topLevelWidgets())
                reading = reading || qobject_cast<QProgressDialog*>(window);
            if (!reading && visibleNotebooks() + messages->size() >= files) {
                timer->stop();
                report(*messages, 0);
            } else if (deadline.hasExpired()) {
                timer->stop();
                report(*messages, 3);
            }
        });
        timer->start(20);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)

int main(int argc, char* argv[]) {
    const QStringList notebooks = ReadCommandLine(argc, argv, [] { return 0; });
    return RunCalculator(argc, argv, notebooks);
}
