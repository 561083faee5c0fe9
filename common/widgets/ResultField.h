#pragma once

#include <QString>

class QLineEdit;

// Makes a double-click in a result field select its whole text, sign, point and exponent
// included, instead of only the run of digits under the pointer.
void PrepareResultField(QLineEdit* field);
// Whether the field was made a result field: one a group writes its answer into.
bool IsResultField(const QLineEdit* field);

// Writes a result as a program sets a text box: the whole text replaced, the cursor at its
// start so that a narrow field shows the sign and the leading digits. Assistive technology
// hears the new text through the field's own text events; the tooltip follows the text
// wherever the field's group keeps it (ResultTooltip), once.
void WriteResult(QLineEdit* field, const QString& text);

// The tooltip of a result field: the whole text, and extra on a line of its own.
QString ResultTooltip(const QString& text, const QString& extra);
