#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/PressHistory.h"
#include "notebook/HistoryFolder.h"
#include "notebook/HistoryJsonLines.h"
#include "notebook/HistoryStore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Writes a text to a terminal stream, in UTF-8.
void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

// Option names as they are typed: "-h", "--help".
QStringList dashed(const QStringList& names) {
    QStringList typed;
    for (const QString& name : names)
        typed << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return typed;
}

// The help, in Chinese: usage, what the program does, and the options as the parser knows
// them. Qt's own help would say "Usage" and "Options" in English.
QString helpText(const QString& program, const QList<QCommandLineOption>& options) {
    QStringList names;
    for (const QCommandLineOption& option : options)
        names << dashed(option.names()).join(QStringLiteral(", "));
    qsizetype width = 0;
    for (const QString& name : names)
        width = std::max(width, name.size());
    QString text = QStringLiteral("用法：%1 [选项]\n\n"
                                  "Orvanta：货币时间价值计算器。\n"
                                  "计算一次性收付款、年金和连续复利的系数，名义利率与有效年利率，\n"
                                  "以及系列收付款项的折现率和期数。不带参数运行时打开计算器窗口。\n"
                                  "\n选项：\n")
                       .arg(program);
    for (qsizetype i = 0; i < options.size(); ++i)
        text += QStringLiteral("  %1  %2\n")
                    .arg(names[i].leftJustified(width), options[i].description());
    return text;
}

// Writes the recorded presses to standard output, oldest first, one JSON object a line; an
// empty or missing history writes nothing. Reads the history the window records into, and
// changes nothing in it. Returns the exit code.
int printHistory() {
    HistoryStore store(HistoryFolder());
    const HistoryStatus status = store.openForReading();
    if (!status.problem.isEmpty()) {
        print(stderr, QStringLiteral("orvanta：") + status.problem + QLatin1Char('\n'));
        return 1;
    }
    const bool read = store.forEachOldestFirst([](const PressEntry& entry) {
        const QByteArray line = HistoryJsonLine(entry);
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    });
    if (!read) {
        print(stderr, QStringLiteral("orvanta：历史记录无法读取\n"));
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// Answers --help, --version and --history, and refuses what it does not know, before anything needs
// a display: the program itself takes no arguments. Exits when there is nothing more to do: with 0
// after the help, the version or the history, with 1 after a refusal or a history that cannot be
// read.
void readCommandLine(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvanta"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("显示本帮助后退出"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("显示版本号后退出"));
    const QCommandLineOption history(
        QStringLiteral("history"),
        QStringLiteral("按时间先后输出历史记录（每行一个 JSON 对象）后退出"));
    QCommandLineParser parser;
    parser.addOptions({help, version, history});
    const QString seeHelp = QStringLiteral("（运行 orvanta --help 查看用法）\n");
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        print(stderr,
              (unknown.isEmpty() ? QStringLiteral("orvanta：无法读取命令行：") + parser.errorText()
                                 : QStringLiteral("orvanta：未知的选项：") +
                                       dashed(unknown).join(QStringLiteral("、"))) +
                  seeHelp);
        std::exit(1);
    }
    if (parser.isSet(help)) {
        print(stdout,
              helpText(QCoreApplication::arguments().constFirst(), {help, version, history}));
        std::exit(0);
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("orvanta %1\n").arg(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
    if (parser.isSet(history))
        std::exit(printHistory());
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("orvanta：不接受参数，却收到：") +
                          parser.positionalArguments().join(QLatin1Char(' ')) + seeHelp);
        std::exit(1);
    }
}

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    readCommandLine(argc, argv);
    if (!displayAvailable()) {
        std::fputs("orvanta: no display is available; start it from a desktop session, or "
                   "under a virtual display with: xvfb-run orvanta\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Lets Wayland compositors match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANTA_APP_ID));
    SetUpApplication(app);
    MainWindow window;
    window.show();
    new PressHistory(&window, HistoryFolder()); // the window owns it
    return app.exec();
}
