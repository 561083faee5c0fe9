#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What makes a press's reading of a text doubtful, in a clause of plain Chinese for the mark
// the window puts on the field concerned, and the note a mark carries.

// Why the reading of a text is doubtful: only its beginning was read (see ReadInPart), and
// what it was read as. Empty when the whole text was read.
QString ReadingDoubt(QStringView text, bool percentField);

// The note a doubtful field carries: "存疑：" and the clauses; empty without clauses.
QString DoubtNote(const QStringList& clauses);
