#include "working/GroupWorking.h"

#include "common/widgets/DoubtMark.h"
#include "common/widgets/ResultField.h"
#include "working/DoubtWords.h"
#include "working/ShowWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>

namespace {

// The mark of a result field edited by hand: the person's own doing, which nothing that
// arrives later replaces.
QString HandEditedMark() {
    return DoubtNote({HandEditedClause()}) + ShowWorkingKeyHint() + QStringLiteral("。");
}

} // namespace

WorkingRecord* AddWorking(QWidget* group, const QString& caption, QList<QLineEdit*> resultFields) {
    auto* record = new WorkingRecord(caption, group);
    AddShowWorkingAction(group, record, resultFields);
    // A mark of doubt belongs to the press that set it: the next press, or a reset, records
    // anew and takes it off.
    QObject::connect(record, &WorkingRecord::changed, group, [group] { ClearDoubtMarks(group); });
    // The exact solution judges the number the press wrote; a field edited by hand since no
    // longer shows it, and keeps the mark that says so.
    QObject::connect(record, &WorkingRecord::exactArrived, group, [record] {
        auto* field = qobject_cast<QLineEdit*>(record->answeredIn());
        if (field && DoubtOf(field) != HandEditedMark())
            MarkAnswer(field, *record);
    });
    for (QLineEdit* field : resultFields) {
        // Kept up to date however the text changes: a press, a reset, the user's typing.
        const auto showWhole = [field](const QString& text) {
            field->setToolTip(TooltipWithDoubt(field, ResultTooltip(text, ShowWorkingHint())));
        };
        showWhole(field->text());
        QObject::connect(field, &QLineEdit::textChanged, field, showWhole);
        // Edited by hand, the text is no longer what the press computed: marked, and said.
        QObject::connect(field, &QLineEdit::textEdited, field,
                         [field, record](const QString& text) {
                             if (!record->working() && !record->nothing())
                                 return;
                             record->setNote(QStringLiteral("edited"), HandEditedNote(text));
                             MarkDoubtful(field, HandEditedMark());
                         });
    }
    return record;
}

void MarkAnswer(QLineEdit* field, const WorkingRecord& record) {
    QStringList clauses;
    if (record.working() && record.working()->result)
        clauses << AnswerDoubtClauses(*record.working());
    clauses << record.readDoubts();
    if (!clauses.isEmpty())
        MarkDoubtful(field, DoubtNote(clauses) + ShowWorkingKeyHint() + QStringLiteral("。"));
}
