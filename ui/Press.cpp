/*
 * Turns clicks on a group's compute buttons into catalogue rows chosen by the frame's checked
 * options. It runs them against the group's field texts and prompts, then shows the outcome: the
 * result text, the recorded working, the amber marks and the message, or the sign-check reset.
 * Each press goes to the window's log, where there is one. Its marks are pushed again when the
 * exact solution arrives. lastRow_ and lastRun_ follow the record and are cleared when a reset
 * leaves it holding neither working nor a reason for nothing.
 */
#include "ui/Press.h"

#include "common/Messages.h"
#include "common/widgets/ControlTable.h"
#include "common/widgets/Dialogs.h"
#include "common/widgets/DoubtMark.h"
#include "common/widgets/ResultField.h"
#include "notebook/PressEntries.h"
#include "notebook/PressLog.h"
#include "ui/FactorTableLink.h"
#include "working/DoubtWords.h"
#include "working/GroupWorking.h"
#include "working/ShowWorking.h"
#include "working/WorkingRecord.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace {

QString MarkText(const QStringList& clauses) {
    return DoubtNote(clauses) + ShowWorkingKeyHint() + QStringLiteral("。");
}

// Answer clauses need a result in the working. The doubts about what was read are added in every
// case.
QStringList AnswerClauses(const WorkingRecord& record) {
    QStringList clauses;
    if (record.working() && record.working()->result)
        clauses << AnswerDoubtClauses(*record.working());
    return clauses << record.readDoubts();
}

} // namespace

GroupPresses::GroupPresses(QWidget* group, WorkingRecord* record, std::function<void()> reset)
    : QObject(group), group_(group), record_(record), reset_(std::move(reset)) {
    // A reset forgets the press; a press records anew.
    connect(record_, &WorkingRecord::changed, this, [this] {
        // A sign-check press records "nothing" after its reset, so its row survives this handler;
        // only a bare clear forgets the press.
        if (!record_->working() && !record_->nothing()) {
            lastRow_ = nullptr;
            lastRun_.reset();
        }
    });
    // The marks that need the exact solution follow it into the history too.
    connect(record_, &WorkingRecord::exactArrived, this, [this] {
        // Skipped before any press is held and in windows without a log.
        if (PressLog* log = PressLog::Of(group_->window()); log && lastRun_)
            log->updateMarks(group_, PressMarks(*lastRun_, *record_));
    });
}

void GroupPresses::bind(QPushButton* button) {
    const QString key = button->objectName();
    connect(button, &QPushButton::clicked, this, [this, key] {
        // No row for this button and these options: the click does nothing.
        if (const press::Row* row = press::RowOf(key, chosenOptions()))
            press(*row);
    });
}

void GroupPresses::answerPromptsWith(std::vector<std::optional<QString>> answers) {
    recordedAnswers_ = std::move(answers);
}

QList<QString> GroupPresses::chosenOptions() const {
    QList<QString> chosen;
    const QWidget* frame = group_;
    // The group may be a borderless panel inside its frame, so the options are looked for in the
    // nearest enclosing group box.
    while (frame && !qobject_cast<const QGroupBox*>(frame))
        frame = frame->parentWidget();
    if (frame)
        for (const QRadioButton* option : frame->findChildren<QRadioButton*>())
            if (option->isChecked())
                chosen << option->objectName();
    return chosen;
}

// A key is tried as a line edit, then as a combo box. An unknown key reads as empty text.
QString GroupPresses::textOf(const QString& key) const {
    if (const auto* field = group_->findChild<QLineEdit*>(key))
        return field->text();
    if (const auto* list = group_->findChild<QComboBox*>(key))
        return list->currentText();
    return {};
}

std::optional<QString> GroupPresses::ask(int period) {
    // Periods count from 1. Period 1 takes the first filled-back answer. Any period without one
    // opens the prompt, prefilled with "0".
    const std::size_t index = static_cast<std::size_t>(period - 1);
    if (index < recordedAnswers_.size())
        return recordedAnswers_[index];
    return AskText(group_->window(), QStringLiteral("请输入第%1期的金额").arg(period),
                   QStringLiteral("0"));
}

void GroupPresses::press(const press::Row& row) {
    const press::Run run = press::RunPress(
        row, [this](const QString& key) { return textOf(key); },
        [this](int period) { return ask(period); });
    // Cleared even when the press ended early, so stale answers never reach the next press.
    recordedAnswers_.clear(); // they answered this press only
    show(run);
}

void GroupPresses::aimTable(const press::Run& run) {
    if (!table_)
        return;
    const press::Row& row = *run.row;
    switch (row.table) {
    case press::TableAim::None:
        return;
    case press::TableAim::Cell:
        table_->aimAt(row.tableKind, run.held.at(0), run.held.at(1));
        return;
    case press::TableAim::CellOfFraction:
        // The rate is typed as a fraction (0.1); the tables count in percent.
        table_->aimAt(row.tableKind, run.held.at(0) * 100.0, run.held.at(1));
        return;
    case press::TableAim::Table:
        table_->aimAtTable(row.tableKind);
        return;
    }
}

void GroupPresses::show(const press::Run& run) {
    auto* resultField = group_->findChild<QLineEdit*>(QString::fromLatin1(run.row->resultField));
    switch (run.end) {
    // The result field is emptied, but the run is still recorded and marked before the message
    // opens.
    case press::End::OutOfRange:
        WriteResult(resultField, QString());
        RecordRun(*record_, run, resultField);
        lastRow_ = run.row;
        markDoubts(run, resultField);
        ShowMessage(group_->window(), run.message);
        break;
    // The message comes first, then the reset. The reason is recorded only after the reset has
    // cleared the record, and the row is set last so that the reset's forgetting does not undo it.
    case press::End::SignCheck:
        ShowMessage(group_->window(), run.message);
        reset_();
        // The reset cleared the working; what stays is why nothing was computed.
        record_->recordNothing(run.nothing);
        lastRow_ = run.row;
        break;
    case press::End::Shown: {
        // The link turns its aim into the shown one when the record changes, so the aim must be
        // set before RecordRun.
        aimTable(run);
        WriteResult(resultField, run.resultText);
        // Recorded before a message opens, so that an open working window already says why.
        // Recording takes off the marks of the group's previous press.
        RecordRun(*record_, run, resultField);
        lastRow_ = run.row;
        markDoubts(run, resultField);
        if (!run.message.isEmpty())
            ShowMessage(group_->window(), run.message);
        break;
    }
    }
    // Kept for every ending, including the sign check, so that marks can be rebuilt when the exact
    // solution arrives.
    lastRun_ = run;
    if (PressLog* log = PressLog::Of(group_->window())) {
        PressEntry entry = PressEntryOf(run);
        // Marks are computed after recording, from the record as it now stands.
        entry.marks = PressMarks(run, *record_);
        log->add(group_, entry);
    }
}

void GroupPresses::markDoubts(const press::Run& run, QLineEdit* resultField) {
    // Doubts whose key names no line edit of the group leave no mark.
    for (const auto& [key, doubt] : press::DoubtsOf(run).fields)
        if (auto* field = group_->findChild<QLineEdit*>(key))
            MarkDoubtful(field, MarkText({doubt}));
    // The answer's own doubts; those that need its exact solution follow when it arrives.
    MarkAnswer(resultField, *record_);
}

QList<PressMark> PressMarks(const press::Run& run, const WorkingRecord& record) {
    QList<PressMark> marks;
    if (run.end == press::End::SignCheck)
        return marks; // the reset took every mark off
    for (const auto& [key, doubt] : press::DoubtsOf(run).fields)
        marks.push_back({key, MarkText({doubt})});
    // The result field gets a mark only when the answer or the reading left clauses.
    if (const QStringList clauses = AnswerClauses(record); !clauses.isEmpty())
        marks.push_back({QString::fromLatin1(run.row->resultField), MarkText(clauses)});
    return marks;
}

void ClearFields(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields)
        field->clear();
}
