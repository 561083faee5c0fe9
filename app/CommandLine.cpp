/*
 * Reads the program's arguments through a QCoreApplication that lives only for this call, before
 * any display is needed. Help, version and history answer on the terminal and exit; every other
 * argument must pass NotNotebookReason, which accepts a name by its extension or else by reading a
 * regular file's SQLite header. The help text is built by hand from the same option list the
 * parser holds, so its names and descriptions stay in step. All refusals are gathered and printed
 * together, then the process exits 1.
 */
#include "app/CommandLine.h"

#include "notebook/NotebookFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Writes a text to a terminal stream, in UTF-8.
void print(std::FILE* stream, const QString& text) {
    // fputs adds no newline, so every text passed here ends with its own "\n".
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
    // The widest joined name sets the column width: "-h, --help" has 10 characters, so "--history"
    // (9) is padded to 10 and the descriptions line up.
    qsizetype width = 0;
    for (const QString& name : names)
        width = std::max(width, name.size());
    QString text = QStringLiteral("用法：%1 [选项] [作业本文件…]\n\n"
                                  "Orvanta：货币时间价值计算器。\n"
                                  "计算一次性收付款、年金和连续复利的系数，名义利率与有效年利率，\n"
                                  "以及系列收付款项的折现率和期数。不带参数运行时打开计算器窗口；\n"
                                  "给出作业本文件（*%2）时，同时在各自的作业本窗口中打开它们。\n"
                                  "\n选项：\n")
                       .arg(program, NotebookExtension());
    // names was filled in the same order as options, so names[i] belongs to options[i].
    for (qsizetype i = 0; i < options.size(); ++i)
        text += QStringLiteral("  %1  %2\n")
                    .arg(names[i].leftJustified(width), options[i].description());
    return text;
}

// Whether the file's SQLite header names it a notebook: "SQLite format 3" and the
// application id at offset 68. Read before the process opens any SQLite connection, and only
// from a regular file (a pipe would wait for a writer).
bool hasNotebookHeader(const QString& path) {
    const QFileInfo info(path);
    // A missing path or a directory also stops here, giving false rather than an error.
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Bytes 0 to 15 hold the SQLite magic text with its closing NUL, and bytes 68 to 71 the
    // big-endian application id; a file shorter than 72 bytes is refused.
    const QByteArray header = file.read(72);
    return header.size() == 72 && header.startsWith(QByteArrayLiteral("SQLite format 3\0")) &&
           qFromBigEndian<qint32>(header.constData() + 68) == kNotebookApplicationId;
}

} // namespace

QString NotNotebookReason(const QString& argument) {
    // The case-insensitive extension test comes first, so such a name is accepted without touching
    // the disk, even when no file of that name exists.
    if (argument.endsWith(NotebookExtension(), Qt::CaseInsensitive) || hasNotebookHeader(argument))
        return {};
    return QStringLiteral("%1 不是作业本文件，只能打开扩展名为 %2 的作业本")
        .arg(argument, NotebookExtension());
}

QStringList ReadCommandLine(int argc, char* argv[], int (*printHistory)()) {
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
    // parse fails on an unknown option or a malformed one; unknownOptionNames tells the two apart,
    // so the message names the unknown options or else gives Qt's error text.
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        print(stderr,
              (unknown.isEmpty() ? QStringLiteral("orvanta：无法读取命令行：") + parser.errorText()
                                 : QStringLiteral("orvanta：未知的选项：") +
                                       dashed(unknown).join(QStringLiteral("、"))) +
                  seeHelp);
        std::exit(1);
    }
    // Help is checked before version and version before history, so when several are given only
    // the first in that order answers.
    if (parser.isSet(help)) {
        print(stdout,
              helpText(QCoreApplication::arguments().constFirst(), {help, version, history}));
        std::exit(0);
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("orvanta %1\n").arg(QCoreApplication::applicationVersion()));
        std::exit(0);
    }
    // printHistory's return value becomes the exit status.
    if (parser.isSet(history))
        std::exit(printHistory());
    const QStringList notebooks = parser.positionalArguments();
    QStringList refusals;
    // Every argument is checked before anything is printed, so a single run names all the refused
    // arguments, joined by "；".
    for (const QString& argument : notebooks)
        if (const QString reason = NotNotebookReason(argument); !reason.isEmpty())
            refusals << reason;
    if (!refusals.isEmpty()) {
        print(stderr, QStringLiteral("orvanta：") + refusals.join(QStringLiteral("；")) + seeHelp);
        std::exit(1);
    }
    // The names come back in command-line order, and the list is empty when none were given.
    return notebooks;
}
