#pragma once

#include "calc/Working.h"

#include <QString>
#include <QStringList>

// The working's sentences about the exact solutions of a search, each chosen by a fact the
// computation proved: the count and the solutions, or why there is none; the checks; and the
// notes on how the solutions were found and where they lie from the search's steps.
struct ExactLines {
    QString pending; // "计算中…" while the solutions are being found
    QString count;   // "共 2 个实数解（方程 …，i > −100 %/期）：", for several
    QStringList solutions; // "i = 10 %/期，与结果相差 …", each after "精确解"
    QString none;          // "无实数解", where there is none
    QString why;           // why none, with the equation
    QStringList checks;    // "验算" lines
    QStringList notes;     // "说明" lines
};

ExactLines ExactWords(const calc::Working& working);

// The equation of a search as typed: "600 × (P/A, i, 360) = 80000".
QString EquationText(const calc::ExactQuestion& question);

// "i = 0.685998148446 %/期"'s parts: the unknown's letter and unit, the value printed.
QString SolutionSymbol(const calc::ExactQuestion& question);
QString SolutionUnit(const calc::ExactQuestion& question);
QString RootText(const calc::ExactRoot& root);
