#pragma once

#include "notebook/PressEntry.h"

#include <QList>
#include <QString>

// One problem of a notebook (作业本): a press the student keeps, with a title and the
// problem's text (题目) in their own words.
struct NotebookProblem {
    QString title;       // "第 1 题" unless the student renamed it
    QString problemText; // free text, any length, several lines
    PressEntry entry;    // the press it came from; its id is that of the history it came from

    bool operator==(const NotebookProblem&) const = default;
};

// A notebook: its problems in the student's order.
struct Notebook {
    QList<NotebookProblem> problems;

    // Adds a press as the next problem, titled by its number.
    void add(const PressEntry& entry, const QString& problemText = {});

    bool operator==(const Notebook&) const = default;
};

// The title a problem gets by default: "第 3 题" for number 3.
QString DefaultProblemTitle(int number);
