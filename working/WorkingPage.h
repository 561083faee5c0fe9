#pragma once

#include "calc/Working.h"
#include "working/NothingComputed.h"

#include <QList>
#include <QString>
#include <QStringList>

// The working of one press laid out as a textbook solution: what was asked and the answer
// first (结果, and for the searches every 精确解), then 公式, 已知, 计算, the steps as a
// table, the interpolation in proportion form, 验算 and the notes. Plain text and rich
// text are two renderings of the same page.
struct WorkingPage {
    struct Block {
        enum class Kind {
            Line,    // "label：text"; an empty label continues the line before
            Formula, // a line whose text has exponents ("^−n") and terms that must not break
            Table,   // the steps of a search: a header row and rows of cells
            Link,    // a link to a textbook table: text and href
        };
        Kind kind = Kind::Line;
        QString label;
        QString text;
        QStringList header;
        QList<QStringList> rows;
        QString href;
        bool indented = true; // an unlabelled line sits under the text of the line before
        bool summary = false; // the answer, why there is none, an exact solution: kept in view
    };

    QString title;
    QList<Block> blocks;
};

WorkingPage PageOf(const calc::Working& working, const QString& displayed);
// The page of a press that computed nothing, in the group of that caption.
WorkingPage PageOf(const NothingComputed& nothing, const QString& caption);

// Adds what the press or the user did beside computing (a prompt cancelled, the result
// edited) to its page, each on a line "说明" under the answer.
void AddNotes(WorkingPage& page, const QStringList& notes);

// A line of the page as plain text: "label：text", powers in superscript where they can be.
QString PlainLine(const WorkingPage::Block& block);
// The same as a screen reader says it: powers "(1 + i)^(−n)".
QString SpokenLine(const WorkingPage::Block& block);

// Plain text, one item a line, the table's columns aligned (a CJK character counts as two
// columns), powers in superscript where every character of the exponent has one and
// "^(…)" otherwise.
QString PlainText(const WorkingPage& page);

// Rich text for Qt's text document: the table as a table with its numbers right-aligned,
// exponents as superscripts, long equations breaking between terms only and never inside a
// number, a quoted number, a factor symbol or a power. With links, "查表" opens the factor
// table; a copy or a file has none, since only this program could follow them. A figure (the
// cash-flow diagram's <img>) stands in a paragraph of its own under the answer, where a
// textbook solution draws it before it starts.
QString HtmlText(const WorkingPage& page, bool links = true, const QString& figure = {});

// The page as a screen reader says it, one item a line: powers written "(1 + i)^(−n)", a
// table row by row, its cells separated by commas.
QString SpokenText(const WorkingPage& page);
