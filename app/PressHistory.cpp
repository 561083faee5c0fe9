#include "app/PressHistory.h"

#include "app/FillBack.h"
#include "app/GroupCaption.h"
#include "app/MainWindow.h"
#include "app/PressReplay.h"
#include "common/widgets/ResultField.h"
#include "common/widgets/TopLevelWindow.h"
#include "names/NotebookNames.h"
#include "notebook/HistoryRecorder.h"
#include "notebook/PressLog.h"
#include "notebook/widgets/HistoryWindow.h"
#include "notebook/widgets/NotebookWindow.h"
#include "working/WorkingRecord.h"
#include "working/WorkingWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// How long an export waits for a press's exact solution (typed inputs take milliseconds).
constexpr int kExactWaitMilliseconds = 10000;

WorkingRecord* RecordOf(const QObject* group) {
    return group->findChild<WorkingRecord*>(QString(), Qt::FindDirectChildrenOnly);
}

void WaitForExact(const WorkingRecord* record) {
    const QDeadlineTimer deadline(kExactWaitMilliseconds);
    while (record->exactPending() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// A window of the history or the notebook opens beside the calculator, covering none of it
// where the screen has room.
void PlaceBeside(QWidget* window, const QWidget* calculator) {
    PlaceBesideOwner(window, calculator, calculator, window->sizeHint().expandedTo(QSize(640, 420)),
                     window->minimumSizeHint());
}

} // namespace

PressHistory::PressHistory(MainWindow* window, const QString& folder)
    : QObject(window), window_(window), folder_(folder),
      recorder_(new HistoryRecorder(folder, this)) {
    auto* log = new PressLog(window);
    connect(log, &PressLog::pressed, this, &PressHistory::recordPress);
    connect(recorder_, &HistoryRecorder::opened, this,
            [this](const HistoryStatus& status) { sayOnceIfSetAside(status.setAsideNotice()); });
    // Opened once the event loop runs: the window is on the screen first.
    QTimer::singleShot(0, recorder_, &HistoryRecorder::open);

    auto* showHistory = new QAction(kShowHistoryCaption, window);
    showHistory->setObjectName(history_actions::kShowHistory);
    showHistory->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    showHistory->setShortcutContext(Qt::ApplicationShortcut);
    window->addAction(showHistory);
    connect(showHistory, &QAction::triggered, this, &PressHistory::showHistory);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (IsResultField(field))
            field->addAction(showHistory); // in its context menu, after the group's own

    auto* addToNotebook = new QAction(kAddToNotebookCaption, window);
    addToNotebook->setObjectName(history_actions::kAddToNotebook);
    connect(addToNotebook, &QAction::triggered, this, &PressHistory::addShownPress);
}

PressHistory::~PressHistory() = default;

// The press as the history keeps it: named by the page and the group as the window shows them.
void PressHistory::recordPress(QObject* group, PressEntry entry) {
    const auto* widget = qobject_cast<const QWidget*>(group);
    entry.page = window_->pageOf(widget);
    entry.group = GroupCaption(widget);
    if (const WorkingRecord* record = RecordOf(group))
        entryOf_.insert(record, entry);
    recorder_->record(entry);
}

void PressHistory::sayOnceIfSetAside(const QString& notice) {
    if (notice.isEmpty())
        return;
    // Said without holding anything up: the calculator is usable while the box is open.
    auto* box =
        new QMessageBox(QMessageBox::Information, kHistoryTitle, notice, QMessageBox::Ok, window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

HistoryWindow* PressHistory::historyWindow() {
    if (!history_) {
        history_ = new HistoryWindow(recorder_, folder_, window_);
        QList<HistoryPageGroups> choices;
        for (const QString& page : window_->calculatorPages()) {
            QStringList groups;
            for (QWidget* widget : window_->findChildren<QWidget*>())
                if (window_->pageOf(widget) == page && widget->parentWidget() == window_)
                    groups << GroupCaptions(widget);
            choices << HistoryPageGroups{page, groups};
        }
        history_->setChoices(choices);
        connect(history_, &HistoryWindow::fillBackRequested, this, &PressHistory::fillBack);
        connect(history_, &HistoryWindow::openWorkingRequested, this, &PressHistory::showWorking);
        connect(history_, &HistoryWindow::addToNotebookRequested, this,
                &PressHistory::addToNotebook);
    }
    return history_;
}

NotebookWindow* PressHistory::notebookWindow() {
    if (!notebook_)
        notebook_ =
            new NotebookWindow([this](const PressEntry& entry) { return render(entry); }, window_);
    return notebook_;
}

void PressHistory::showHistory() {
    HistoryWindow* history = historyWindow();
    if (!history->isVisible())
        PlaceBeside(history, window_);
    history->open();
}

void PressHistory::fillBack(const PressEntry& entry) {
    if (QPushButton* button = FillBack(*window_, entry)) {
        window_->activateWindow();
        button->setFocus();
    }
}

void PressHistory::showWorking(const PressEntry& entry) {
    if (!shownAgain_)
        shownAgain_ = std::make_unique<PressReplay>();
    WorkingRecord* record = shownAgain_->press(entry);
    auto* group = window_->findChild<QPushButton*>(entry.groupKey);
    if (!record || !group)
        return;
    record->setNote(QStringLiteral("history"), ReplayNote(entry, shownAgain_->pressed(), true));
    entryOf_.insert(record, entry);
    WorkingWindow::Open(group->parentWidget(), record);
}

void PressHistory::addToNotebook(const PressEntry& entry) {
    NotebookWindow* notebook = notebookWindow();
    notebook->addEntry(entry);
    if (!notebook->isVisible())
        PlaceBeside(notebook, window_);
    notebook->open();
}

// The press the working window shows: a press of the window, or one shown again.
void PressHistory::addShownPress() {
    const WorkingWindow* working = WorkingWindow::Existing(window_);
    const WorkingRecord* record = working ? working->record() : nullptr;
    if (record && entryOf_.contains(record) && (record->working() || record->nothing()))
        addToNotebook(entryOf_.value(record));
}

ProblemRendering PressHistory::render(const PressEntry& entry) {
    if (!rendered_)
        rendered_ = std::make_unique<PressReplay>();
    WorkingRecord* record = rendered_->press(entry);
    if (!record)
        return {};
    WaitForExact(record);
    if (const QString note = ReplayNote(entry, rendered_->pressed(), false); !note.isEmpty())
        record->setNote(QStringLiteral("history"), note);
    WorkingWindow* working = WorkingWindow::Of(qobject_cast<QWidget*>(record->parent()));
    working->follow(record);
    return {working->handInHtml()};
}
