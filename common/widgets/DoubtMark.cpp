/*
 * Records a doubt about a line edit as a dynamic property that holds a note, and appends that note
 * to the field's tooltip and accessible description. The property is the only record of what was
 * appended. Clearing reads the note back from it and strips exactly that suffix, so marking and
 * clearing must both go through these functions.
 */
#include "common/widgets/DoubtMark.h"

#include <QLineEdit>
#include <QVariant>

namespace {

// The note stands at the end, after the text the field had: in a tooltip on a line of its
// own, in a description after a semicolon.
const QString kTooltipBreak = QStringLiteral("\n");
const QString kDescriptionBreak = QStringLiteral("；");

QString WithNote(const QString& text, const QString& note, const QString& separator) {
    return text.isEmpty() ? note : text + separator + note;
}

QString WithoutNote(const QString& text, const QString& note, const QString& separator) {
    // A text equal to the note was empty before marking, so the note went in without a separator.
    if (text == note)
        return {};
    const QString end = separator + note;
    // A text that no longer ends in the note is left as it is.
    return text.endsWith(end) ? text.chopped(end.size()) : text;
}

void ClearDoubt(QLineEdit* field) {
    const QString note = DoubtOf(field);
    if (note.isEmpty())
        return;
    field->setProperty(kDoubtProperty, QVariant());
    field->setToolTip(WithoutNote(field->toolTip(), note, kTooltipBreak));
    field->setAccessibleDescription(
        WithoutNote(field->accessibleDescription(), note, kDescriptionBreak));
    field->update();
}

} // namespace

void MarkDoubtful(QLineEdit* field, const QString& note) {
    // Clearing first makes a new mark replace the old note: marking "a", then "b", leaves only "b"
    // after the tooltip's own text.
    ClearDoubt(field);
    field->setProperty(kDoubtProperty, note);
    field->setToolTip(WithNote(field->toolTip(), note, kTooltipBreak));
    field->setAccessibleDescription(
        WithNote(field->accessibleDescription(), note, kDescriptionBreak));
    field->update(); // the style draws the frame anew
}

void ClearDoubtMarks(QWidget* group) {
    // findChildren searches recursively, so fields nested in inner widgets are cleared too.
    for (QLineEdit* field : group->findChildren<QLineEdit*>())
        ClearDoubt(field);
}

QString TooltipWithDoubt(const QWidget* field, const QString& tooltip) {
    const QString note = DoubtOf(field);
    return note.isEmpty() ? tooltip : WithNote(tooltip, note, kTooltipBreak);
}

QString DoubtOf(const QWidget* field) {
    return field ? field->property(kDoubtProperty).toString() : QString();
}
