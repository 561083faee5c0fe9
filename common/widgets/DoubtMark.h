#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// A field whose value is doubtful carries this dynamic property, its value the note that
// says why. The application's style draws the frame of such a field in amber; nothing moves
// or resizes.
inline constexpr const char* kDoubtProperty = "doubt";

// Marks the field: the property, for the style, and the note at the end of its tooltip and
// of its accessible description, where a mouse and a screen reader find it. A field marked
// already is marked anew.
void MarkDoubtful(QLineEdit* field, const QString& note);

// Takes the mark off every field of the group: their tooltips and descriptions lose the note
// again, whatever else changed in them meanwhile.
void ClearDoubtMarks(QWidget* group);

// A tooltip about to be given to the field, with the note at its end while the field is
// marked: for tooltips that follow the field's text.
QString TooltipWithDoubt(const QWidget* field, const QString& tooltip);

// The note of a marked field; empty when it is not marked.
QString DoubtOf(const QWidget* field);
