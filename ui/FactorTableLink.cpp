/*
 * Gives a factor group's result field a "系数表…" action and keeps it in step with the group's
 * record. During a press, aimAt or aimAtTable leaves an aim. When the record changes, that aim
 * becomes the one shown and the action is enabled only when there is one. forget and followRecord
 * park that aim and restore it while the field shows another kind's result. open shows the cell,
 * or the bare table.
 */
#include "ui/FactorTableLink.h"

#include "names/WorkingWindowNames.h"
#include "table/FactorTableWindow.h"
#include "working/WorkingRecord.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <utility>

FactorTableLink::FactorTableLink(QLineEdit* resultField, WorkingRecord* record)
    : QObject(resultField), field_(resultField) {
    action_ = new QAction(kFactorTableText, resultField);
    action_->setObjectName(working_window::kFactorTableAction);
    action_->setEnabled(false);
    resultField->addAction(action_); // the field's menu shows its own actions
    connect(action_, &QAction::triggered, this, &FactorTableLink::open);
    // Every press and every reset is recorded: what the press under way aimed at, or nothing.
    connect(record, &WorkingRecord::changed, this, [this] {
        // A change with no aim set, such as a reset or a press whose values could not be read,
        // empties shown_. Dropping forgotten_ keeps followRecord from bringing back an older
        // press.
        shown_ = std::exchange(aimed_, std::nullopt);
        forgotten_.reset();
        action_->setEnabled(shown_.has_value());
    });
}

void FactorTableLink::forget() {
    // With nothing shown, the aim already parked stays, so calling forget twice loses nothing.
    if (shown_)
        forgotten_ = std::exchange(shown_, std::nullopt);
    action_->setEnabled(false);
}

void FactorTableLink::followRecord() {
    if (forgotten_)
        shown_ = std::exchange(forgotten_, std::nullopt);
    action_->setEnabled(shown_.has_value());
}

void FactorTableLink::aimAt(calc::FactorKind kind, double ratePercent, double periods) {
    aimed_ = Aim{kind, std::pair{ratePercent, periods}};
}

void FactorTableLink::aimAtTable(calc::FactorKind kind) {
    aimed_ = Aim{kind, std::nullopt};
}

void FactorTableLink::open() const {
    if (!shown_)
        return;
    FactorTableWindow* table = FactorTableWindow::Of(field_);
    table->keepInView(field_->parentWidget());
    if (shown_->cell) {
        table->showCell(shown_->kind, shown_->cell->first, shown_->cell->second);
        return;
    }
    // No cell: only the kind changes, the other settings stay, and both the marks and the
    // selection are cleared.
    FactorTableSettings settings = table->settings();
    settings.kind = shown_->kind;
    table->model()->setMarked({});
    table->applySettings(settings);
    table->view()->clearSelection();
    table->open();
}
