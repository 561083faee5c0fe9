/*
 * Builds the history window around a HistoryModel, which reads through the window's own read-only
 * store and counts through a HistoryCounter, with a filter bar above the list and action buttons
 * below. The window never edits the model directly: delete and clear go to the recorder, and the
 * recorder's signals (recorded, removed, cleared, opened) come back into the model or into
 * readAgain, so the list shows only what the recorder has done. Showing the window reloads a
 * released model and hiding it releases the model, so a closed window holds no presses. showStatus
 * and selectionChanged work out the status text and which buttons are enabled from the recorder's
 * state each time it changes.
 */
#include "notebook/widgets/HistoryWindow.h"

#include "common/Messages.h"
#include "common/widgets/TopLevelWindow.h"
#include "names/NotebookNames.h"
#include "notebook/HistoryRecorder.h"
#include "notebook/widgets/HistoryModel.h"
#include "notebook/widgets/PressText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kRecordingOff = QStringLiteral("历史记录已关闭：新的计算不会被记录");
const QString kClearQuestion = QStringLiteral("确定要清除全部历史记录吗？清除后无法恢复。");

// A button whose caption carries a mnemonic ("填回(&F)"), which a screen reader need not read.
QPushButton* button(const QString& caption, const QString& accessibleName, const char* name) {
    auto* made = new QPushButton(caption);
    made->setObjectName(name);
    made->setAccessibleName(accessibleName);
    return made;
}

// Asks before the whole history goes: 确定 clears it, 取消 (the default, and Esc) keeps it.
bool ConfirmClearing(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, kHistoryTitle, kClearQuestion,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // The standard buttons' captions are replaced by the application's own kOkText and
    // kCancelText.
    box.button(QMessageBox::Ok)->setText(kOkText);
    box.button(QMessageBox::Cancel)->setText(kCancelText);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace

HistoryWindow::HistoryWindow(HistoryRecorder* recorder, const QString& folder, QWidget* parent)
    : QWidget(parent), recorder_(recorder), reader_(folder) {
    setObjectName(history_window::kWindow);
    setWindowTitle(kHistoryTitle);
    // Qt::Window makes this a separate top-level window even though it has a parent, so the parent
    // still owns it and deletes it.
    setWindowFlag(Qt::Window);
    // A window beside the calculator: it does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The reader has to be open before setFilter below reads the first page through it.
    reader_.openForReading();
    // The counter gets the folder, not the reader, so it opens a store of its own; as a child of
    // this window it is deleted with it.
    counter_ = new HistoryCounter(folder, this);
    model_ = new HistoryModel(&reader_, counter_, this);
    // These widgets are made without a parent; buildLayout places them in this window's layout,
    // which reparents them.
    filters_ = new HistoryFilterBar;
    list_ = makeList();
    count_ = new QLabel;
    count_->setObjectName(history_window::kCount);
    recording_ = new QCheckBox(QStringLiteral("记录历史(&R)"));
    recording_->setObjectName(history_window::kRecording);
    recording_->setAccessibleName(QStringLiteral("记录历史"));
    status_ = new QLabel;
    status_->setObjectName(history_window::kStatus);
    status_->setWordWrap(true);
    buildLayout(makeActions());

    // Every change in the filter bar resets the model to the first page of the new filter.
    connect(filters_, &HistoryFilterBar::changed, this,
            [this] { model_->setFilter(filters_->filter()); });
    // Each batch of newly read presses goes to the bar, so it can offer pages and groups found
    // among them.
    connect(model_, &HistoryModel::entriesListed, filters_, &HistoryFilterBar::offer);
    // A reset (from setFilter, reload or release) drops the selection, so listed refreshes the
    // button states and the count.
    connect(model_, &HistoryModel::modelReset, this, &HistoryWindow::listed);
    connect(model_, &HistoryModel::totalChanged, this, &HistoryWindow::showTotal);
    // After a deletion the press below is selected, so that Delete can be pressed again.
    connect(model_, &HistoryModel::rowsRemoved, this, [this](const QModelIndex&, int first) {
        // Only acts when the removal left nothing selected. first is the removed row, so the row
        // that moved up into its place is chosen, or the last row. For example, removing row 4 of
        // 5 leaves 4 rows and selects row 3.
        if (!selectedEntry() && model_->rowCount() > 0)
            list_->selectRow(std::min(first, model_->rowCount() - 1));
    });
    // The selection model exists only because makeList already set the model on the view.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HistoryWindow::selectionChanged);
    // The user's toggle goes to the recorder. showStatus then reads recordingOn back, and its
    // QSignalBlocker stops that setChecked from firing this lambda again.
    connect(recording_, &QCheckBox::toggled, this, [this](bool on) {
        recorder_->setRecordingOn(on);
        showStatus();
    });

    connect(recorder_, &HistoryRecorder::opened, this, &HistoryWindow::historyOpened);
    // A recorded or removed press changes one row without reading the store again; a clear empties
    // the file, so the list is read afresh (or released while hidden).
    connect(recorder_, &HistoryRecorder::recorded, model_, &HistoryModel::addRecorded);
    connect(recorder_, &HistoryRecorder::removed, model_, &HistoryModel::removeEntry);
    connect(recorder_, &HistoryRecorder::cleared, this, &HistoryWindow::readAgain);
    connect(recorder_, &HistoryRecorder::statusChanged, this, &HistoryWindow::showStatus);
    connect(recorder_, &HistoryRecorder::recordingSwitched, this, &HistoryWindow::showStatus);
    connect(recorder_, &HistoryRecorder::waitingChanged, this, &HistoryWindow::showStatus);

    // Lists the first page for the bar's starting filter; the count arrives later through
    // totalChanged.
    model_->setFilter(filters_->filter());
    showStatus();
    resize(960, 600);
}

QTableView* HistoryWindow::makeList() {
    auto* list = new QTableView;
    list->setObjectName(history_window::kList);
    list->setAccessibleName(QStringLiteral("历史记录列表"));
    // model_ must already exist here; the constructor makes it before calling makeList.
    list->setModel(model_);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setTabKeyNavigation(false); // Tab leaves the list for the buttons
    list->setWordWrap(false);
    list->setAlternatingRowColors(true);
    list->verticalHeader()->hide();
    // Fixed heights and widths: the view never measures a row it has not shown.
    const QFontMetrics metrics(list->font());
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font's line height plus 6 pixels.
    list->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    QHeaderView* columns = list->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    // Each fixed column gets two average characters plus 8 pixels beyond its sample text; with an
    // average width of 7 that adds 22 pixels.
    const int padding = 2 * metrics.averageCharWidth() + 8;
    // Columns are sized to a sample of their widest expected text rather than to their content;
    // Inputs stretches over whatever width is left.
    columns->resizeSection(HistoryModel::Time,
                           metrics.horizontalAdvance(QStringLiteral("2026-12-13 14:05:00")) +
                               padding);
    columns->resizeSection(HistoryModel::Page,
                           metrics.horizontalAdvance(QStringLiteral("求 利 率")) + padding);
    columns->resizeSection(HistoryModel::Group,
                           metrics.horizontalAdvance(QStringLiteral("系列收付款项的折现率·等额")) +
                               padding);
    columns->resizeSection(HistoryModel::Outcome,
                           metrics.horizontalAdvance(QStringLiteral("请重新输入数据")) + padding);
    columns->setSectionResizeMode(HistoryModel::Inputs, QHeaderView::Stretch);
    // The window filters the list's key presses so that Enter and Delete act on the selected press
    // (see eventFilter).
    list->installEventFilter(this);
    connect(list, &QTableView::doubleClicked, this,
            [this] { requestFor(&HistoryWindow::openWorkingRequested); });
    return list;
}

QWidget* HistoryWindow::makeActions() {
    QPushButton* showWorking = button(QStringLiteral("查看计算过程(&W)"),
                                      QStringLiteral("查看计算过程"), history_window::kShowWorking);
    QPushButton* fillBack =
        button(QStringLiteral("填回(&F)"), QStringLiteral("填回"), history_window::kFillBack);
    QPushButton* addToNotebook =
        button(QStringLiteral("加入作业本(&N)"), QStringLiteral("加入作业本"),
               history_window::kAddToNotebook);
    delete_ = button(QStringLiteral("删除(&D)"), QStringLiteral("删除"), history_window::kDelete);
    clearAll_ =
        button(QStringLiteral("全部清除…"), QStringLiteral("全部清除"), history_window::kClearAll);
    // These four per-press buttons are the ones selectionChanged enables and buildLayout puts in
    // tab order; clearAll_ is kept apart because it needs no selection.
    entryActions_ = {showWorking, fillBack, addToNotebook, delete_};
    connect(showWorking, &QPushButton::clicked, this,
            [this] { requestFor(&HistoryWindow::openWorkingRequested); });
    connect(fillBack, &QPushButton::clicked, this,
            [this] { requestFor(&HistoryWindow::fillBackRequested); });
    connect(addToNotebook, &QPushButton::clicked, this,
            [this] { requestFor(&HistoryWindow::addToNotebookRequested); });
    // Delete and clear go through member functions that first check writability or ask for
    // confirmation.
    connect(delete_, &QPushButton::clicked, this, &HistoryWindow::deleteSelected);
    connect(clearAll_, &QPushButton::clicked, this, &HistoryWindow::clearAll);

    auto* actions = new QWidget;
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    // The per-press buttons sit on the left and clear-all stands alone on the right, past the
    // stretch.
    for (QPushButton* each : entryActions_)
        row->addWidget(each);
    row->addStretch();
    row->addWidget(clearAll_);
    return actions;
}

void HistoryWindow::buildLayout(QWidget* actions) {
    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(recording_);
    switchRow->addWidget(status_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filters_);
    layout->addWidget(list_, 1);
    layout->addWidget(count_);
    layout->addWidget(actions);
    layout->addLayout(switchRow);

    // The order a keyboard user meets them: what to list, the list, what to do with a press
    // or with them all, and whether to record more.
    QList<QWidget*> order = filters_->controls();
    order << list_;
    for (QPushButton* each : entryActions_)
        order << each;
    order << clearAll_ << recording_;
    // Chains each control to the next, so Tab runs from the filter controls to the recording
    // switch.
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

void HistoryWindow::setChoices(const QList<HistoryPageGroups>& pages) {
    filters_->setChoices(pages);
}

void HistoryWindow::open() {
    BringToFront(this);
    list_->setFocus();
}

void HistoryWindow::search(const QString& text) {
    filters_->search(text);
}

void HistoryWindow::historyOpened() {
    // The recorder may have made the file, or moved a damaged one aside, since the reader
    // opened: it reads the file as it is now.
    reader_.openForReading();
    // The counter reads through its own store, so it is reopened too, before readAgain asks it for
    // a fresh count.
    counter_->reopen();
    readAgain();
    showStatus();
}

void HistoryWindow::readAgain() {
    // While hidden the model is released rather than read; showEvent reloads it on the next show.
    if (isVisible())
        model_->reload();
    else
        model_->release();
}

void HistoryWindow::listed() {
    // Runs after each model reset, when the selection and the total have both been cleared.
    selectionChanged();
    showTotal();
}

std::optional<PressEntry> HistoryWindow::selectedEntry() const {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    // Single selection means at most one row; the entry is returned by value.
    return model_->entryAt(rows.constFirst().row());
}

void HistoryWindow::selectionChanged() {
    const std::optional<PressEntry> entry = selectedEntry();
    const bool selected = entry.has_value();
    const bool writable = recorder_->status().writable;
    // A press that names no button is neither computed again nor filled back.
    const bool pressable = selected && PressRecognised(*entry);
    for (QPushButton* each : entryActions_) {
        const bool pressesAgain =
            each->objectName() == QLatin1String(history_window::kShowWorking) ||
            each->objectName() == QLatin1String(history_window::kFillBack);
        // Delete needs a writable history, and the working and fill-back buttons need a recognised
        // press; add-to-notebook needs only a selection. For example, an unrecognised press in a
        // read-only history enables only 加入作业本.
        each->setEnabled(selected && (each != delete_ || writable) && (pressable || !pressesAgain));
    }
}

void HistoryWindow::showTotal() {
    const std::optional<int> total = model_->total();
    if (!total) {
        count_->clear();
        return;
    }
    const HistoryFilter filter = model_->filter();
    // A filter counts as set when a page or group is chosen or the search text holds more than
    // spaces; the label then reports what was found instead of the overall total.
    const bool filtered =
        !filter.page.isEmpty() || !filter.group.isEmpty() || !filter.text.trimmed().isEmpty();
    count_->setText(
        (filtered ? QStringLiteral("找到 %1 条") : QStringLiteral("共 %1 条")).arg(*total));
}

void HistoryWindow::showStatus() {
    const bool on = recorder_->recordingOn();
    {
        // Keeps the programmatic setChecked from reaching the toggled handler, which would send
        // the state back to the recorder.
        const QSignalBlocker block(recording_);
        recording_->setChecked(on);
    }
    const HistoryStatus status = recorder_->status();
    QStringList lines;
    if (!on)
        lines << kRecordingOff;
    if (const int waiting = recorder_->waiting(); waiting > 0)
        lines << QStringLiteral("等待写入：%1 条").arg(waiting);
    if (!status.problem.isEmpty())
        lines << status.problem;
    if (!status.setAsideFile.isEmpty())
        lines << status.setAsideNotice();
    // The reader's problem is shown only when it differs from the recorder's, so a shared problem
    // appears once.
    if (!reader_.status().problem.isEmpty() && reader_.status().problem != status.problem)
        lines << reader_.status().problem;
    status_->setText(lines.join(QLatin1Char('\n')));
    status_->setVisible(!lines.isEmpty());
    // Clearing needs a writable history; selectionChanged below applies the same check to Delete.
    clearAll_->setEnabled(status.writable);
    selectionChanged();
}

void HistoryWindow::requestFor(void (HistoryWindow::*signal)(const PressEntry&)) {
    // Emits whichever of the three request signals was passed, with the selected press; with
    // nothing selected nothing is emitted.
    if (const std::optional<PressEntry> entry = selectedEntry())
        emit(this->*signal)(*entry);
}

void HistoryWindow::deleteSelected() {
    // Removed from the list once the recorder has removed it from the file (removed()).
    if (const std::optional<PressEntry> entry = selectedEntry();
        entry && recorder_->status().writable)
        recorder_->remove(entry->id);
}

void HistoryWindow::clearAll() {
    if (ConfirmClearing(this))
        recorder_->clear();
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            requestFor(&HistoryWindow::openWorkingRequested);
            // Returning true consumes Enter and Delete, so the table view does not handle them
            // too; every other key passes on.
            return true;
        }
        if (key->matches(QKeySequence::Delete)) {
            deleteSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HistoryWindow::showEvent(QShowEvent* event) {
    // Reloads only when released, so the first show keeps the page the constructor already read.
    if (model_->released())
        model_->reload();
    QWidget::showEvent(event);
}

void HistoryWindow::hideEvent(QHideEvent* event) {
    // A closed window holds no presses: it reads them again when it opens.
    model_->release();
    QWidget::hideEvent(event);
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closing hides the window, so hideEvent releases the model.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
