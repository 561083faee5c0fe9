#pragma once

#include "calc/Working.h"
#include "common/FieldValue.h"

#include <QString>
#include <QStringList>

// The words of the marks on doubtful fields, each clause chosen by a fact: what calc found
// about an answer (calc::CheckAnswer), or what a field's reading took of its text.

// Why the answer shown may lie far from the true one: an extrapolated reading, a distance
// from the exact solution it stands for, an equation without a real solution.
QStringList AnswerDoubtClauses(const calc::Working& working);

// Why the reading of a text is doubtful: only its beginning was read, and what it was read
// as ("「80,000」读作 80，其余字符未读入"). Empty when the whole text was read.
QString ReadingDoubt(const FieldReading& reading, bool percentField);

// The note a doubtful field carries: "存疑：" and the clauses; empty without clauses.
QString DoubtNote(const QStringList& clauses);

// What the window did beside computing, as a mark's clause and as a line of the working.
// An amount prompt cancelled: its amount read as 0.
QString CancelledPromptClause(const QString& name);
QString CancelledPromptNote(const QString& name);
// The result field edited by hand after the press.
QString HandEditedClause();
QString HandEditedNote(const QString& text);
// The kind switched under the result of another kind ("普通年金" computed, "预付年金" chosen).
QString OtherKindClause(const QString& computed, const QString& chosen);
QString OtherKindNote(const QString& computed, const QString& chosen);
