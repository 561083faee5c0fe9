/*
 * Builds a notebook's HTML. NotebookBodyHtml walks the problems in order and gives each one a
 * heading from ProblemHeading, its problem text, a source paragraph from sourceHtml and, when
 * render is set, the working that render returns, with its page wrapper stripped by bodyOf.
 * WriteNotebookHtml wraps that body in a full page styled by kFileStyle and hands the UTF-8 bytes
 * to WriteWholeFile. All user text goes through escaped, which HTML-escapes it and turns newlines
 * into <br>.
 */
#include "notebook/widgets/NotebookDocument.h"

#include "notebook/widgets/PressText.h"

#include <QRegularExpression>

namespace {

QString escaped(const QString& text) {
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

// The press a problem came from, as the history lists it.
QString sourceHtml(const PressEntry& entry) {
    // A full-width space separates the press's place from its time.
    QString html = QStringLiteral("<p class=\"source\">计算：") + escaped(PressPlaceText(entry)) +
                   QStringLiteral("　") + escaped(PressTimeText(entry));
    if (!entry.inputs.isEmpty())
        html += QStringLiteral("<br>输入：") + escaped(PressInputsText(entry));
    const QString outcome = PressOutcomeText(entry);
    if (!outcome.isEmpty())
        html += QStringLiteral("<br>结果：") + escaped(outcome);
    return html + QStringLiteral("</p>\n");
}

// What a whole page of HTML ("<html><body>…</body></html>") holds, to stand inside another
// document; a fragment as it is.
QString bodyOf(const QString& html) {
    // The greedy capture with DotMatchesEverything runs from the first <body> tag to the last
    // </body>, across lines and in any letter case.
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body\\s*>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = body.match(html); match.hasMatch())
        return match.captured(1);
    // With no body element, html tags and the whole head section are removed and the rest is kept.
    static const QRegularExpression page(QStringLiteral("</?html[^>]*>|<head[^>]*>.*</head\\s*>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    return QString(html).remove(page);
}

const char* const kFileStyle =
    "body { max-width: 50em; margin: 2em auto; padding: 0 1em; line-height: 1.5; }\n"
    "h2 { margin-top: 2em; border-bottom: 1px solid #999; }\n"
    ".source { color: #444; }\n"
    "img { max-width: 100%; height: auto; }\n"
    "table { border-collapse: collapse; }\n";

} // namespace

QString ProblemHeading(int number, const QString& title) {
    const QString numbered = DefaultProblemTitle(number);
    // A blank title, or one that is already the default, gives just the numbered heading.
    if (title == numbered || title.trimmed().isEmpty())
        return numbered;
    // "第3题 …", "第 3 题 …", "第３题 …": the title names its number already.
    static const QRegularExpression named(QStringLiteral("^\\s*第\\s*(\\d+)\\s*题"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    if (const QRegularExpressionMatch match = named.match(title); match.hasMatch()) {
        int value = 0;
        // digitValue reads full-width digits as well, which \d matches under Unicode properties,
        // so "第３题" gives 3. Only a matching number keeps the title alone: "第4题 …" under number 3
        // still gets 3's heading in front.
        for (const QChar digit : match.captured(1))
            value = value * 10 + digit.digitValue();
        if (value == number)
            return title.trimmed();
    }
    return numbered + QStringLiteral("　") + title;
}

QString NotebookBodyHtml(const Notebook& notebook, const QString& name,
                         const RenderProblem& render) {
    QString html = QStringLiteral("<h1>") + escaped(name) + QStringLiteral("</h1>\n");
    for (qsizetype i = 0; i < notebook.problems.size(); ++i) {
        const NotebookProblem& problem = notebook.problems[i];
        html += QStringLiteral("<h2>") +
                escaped(ProblemHeading(static_cast<int>(i) + 1, problem.title)) +
                QStringLiteral("</h2>\n");
        if (!problem.problemText.trimmed().isEmpty())
            html += QStringLiteral("<p class=\"problem\"><b>题目：</b>") +
                    escaped(problem.problemText) + QStringLiteral("</p>\n");
        html += sourceHtml(problem.entry);
        // An empty render leaves out the working section entirely.
        if (render)
            html += QStringLiteral("<div class=\"working\">\n") +
                    bodyOf(render(problem.entry).html) + QStringLiteral("\n</div>\n");
    }
    return html;
}

FileWritten WriteNotebookHtml(const Notebook& notebook, const QString& name,
                              const RenderProblem& render, const QString& path) {
    const QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>") +
        escaped(name) + QStringLiteral("</title>\n<style>\n") + QString::fromUtf8(kFileStyle) +
        QStringLiteral("</style>\n</head>\n<body>\n") + NotebookBodyHtml(notebook, name, render) +
        QStringLiteral("</body>\n</html>\n");
    const QByteArray bytes = html.toUtf8();
    // The write callback succeeds only when every byte was written.
    return WriteWholeFile(path, [&](WholeFile& file) { return file.write(bytes) == bytes.size(); });
}
