#pragma once

#include "calc/Working.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// What makes a press's answer, or its reading of a text, doubtful: plain functions of the
// working and the texts, each giving clauses in plain Chinese for the mark the window puts
// on the field concerned. No clause means nothing to doubt.

// An answer is doubtful where it lies farther than this fraction of the exact solution
// nearest to it.
inline constexpr double kDoubtfulFraction = 0.01;
// A fraction of 0 says nothing: where the nearest exact solution is 0 the answer is doubtful
// when its magnitude is above this, in the answer's unit (0.01 %/期, 0.01 期). That is the
// same 1 %, taken of one unit of the answer.
inline constexpr double kDoubtfulFromZero = 0.01;

// Why the answer of a working may lie far from the true one:
// - its search read it outside the two steps it joined: the target does not lie between
//   their sums, so the reading extrapolates (as when the very first step met the target);
// - it lies farther than kDoubtfulFraction from the exact solution nearest to it
//   (kDoubtfulFromZero where that solution is 0), or the exact equation has no solution.
// Nothing for a working without an answer; an answer without an exact solution is judged
// by its interpolation alone.
QStringList AnswerDoubts(const calc::Working& working);

// Why the reading of a text is doubtful: only its beginning was read (see ReadInPart), and
// what it was read as. Empty when the whole text was read.
QString ReadingDoubt(QStringView text, bool percentField);

// The note a doubtful field carries: "存疑：" and the clauses; empty without clauses.
QString DoubtNote(const QStringList& clauses);
