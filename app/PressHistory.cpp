#include "app/PressHistory.h"

#include "app/FillBack.h"
#include "app/MainWindow.h"
#include "calc/ExactCompletion.h"
#include "common/PressCatalogue.h"
#include "common/widgets/Dialogs.h"
#include "common/widgets/ResultField.h"
#include "common/widgets/TopLevelWindow.h"
#include "names/NotebookNames.h"
#include "notebook/HistoryRecorder.h"
#include "notebook/PressEntries.h"
#include "notebook/PressLog.h"
#include "notebook/widgets/HistoryWindow.h"
#include "notebook/widgets/NotebookProgress.h"
#include "notebook/widgets/NotebookWindow.h"
#include "notebook/widgets/PressText.h"
#include "notebook/widgets/WaitingPresses.h"
#include "working/DoubtWords.h"
#include "working/HandIn.h"
#include "working/PressRun.h"
#include "working/WorkingPage.h"
#include "working/WorkingRecord.h"
#include "working/WorkingWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// How far each further notebook window stands from the one before, so that none hides another.
constexpr int kCascadePixels = 28;

const QString kUnrecognisedWorking = QStringLiteral("<p>无法识别的计算，无法给出计算过程。</p>");

WorkingRecord* RecordOf(const QObject* group) {
    return group->findChild<WorkingRecord*>(QString(), Qt::FindDirectChildrenOnly);
}

// A window of the history or the notebook opens beside the calculator, covering none of it
// where the screen has room, at least the size given.
void PlaceBeside(QWidget* window, const QWidget* calculator, QSize least = QSize(640, 420)) {
    PlaceBesideOwner(window, calculator, calculator, window->sizeHint().expandedTo(least),
                     window->minimumSizeHint());
}

} // namespace

PressHistory::PressHistory(MainWindow* window, const QString& folder)
    : QObject(window), window_(window), folder_(folder),
      recorder_(new HistoryRecorder(folder, this)) {
    auto* log = new PressLog(window);
    connect(log, &PressLog::pressed, this, &PressHistory::recordPress);
    connect(log, &PressLog::marksChanged, this, &PressHistory::updateMarks);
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
    addActions();
}

// "作业本…" and "打开作业本…" beside "历史记录…": keys that work in every window of the
// program, and the calculator's context menu, which shows the window's actions where no
// control has a menu of its own. Nothing of the window's fixed face changes.
void PressHistory::addActions() {
    auto* separator = new QAction(window_);
    separator->setSeparator(true);
    auto* newNotebook = new QAction(QStringLiteral("作业本…"), window_);
    newNotebook->setObjectName(history_actions::kNewNotebook);
    newNotebook->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    newNotebook->setShortcutContext(Qt::ApplicationShortcut);
    connect(newNotebook, &QAction::triggered, this, &PressHistory::newNotebook);
    auto* openNotebook = new QAction(QStringLiteral("打开作业本…"), window_);
    openNotebook->setObjectName(history_actions::kOpenNotebook);
    openNotebook->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    openNotebook->setShortcutContext(Qt::ApplicationShortcut);
    connect(openNotebook, &QAction::triggered, this, &PressHistory::openNotebookWithDialog);
    window_->addActions({separator, newNotebook, openNotebook});
    window_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Closing the calculator first settles what the person would otherwise lose.
    window_->installEventFilter(this);
}

PressHistory::~PressHistory() {
    // The windows' readers close before the recorder, the history's one writer: the last
    // connection to close moves the journal into the file, and only a writer can.
    delete history_.data();
    qDeleteAll(notebookWindows());
}

// Asks each notebook about its unsaved changes, then about presses still waiting to be
// written; true when the calculator may close.
bool PressHistory::settleBeforeClosing() {
    for (NotebookWindow* notebook : notebookWindows())
        if (!notebook->close())
            return false;
    return SettleWaitingPresses(window_, recorder_);
}

void PressHistory::recordPress(QObject* group, const PressEntry& entry) {
    if (const WorkingRecord* record = RecordOf(group))
        entryOf_.insert(record, entry);
    ticketOf_.insert(group, recorder_->record(entry));
}

// The exact solution of the group's latest press arrived with marks of its own: the history
// keeps every mark the window showed.
void PressHistory::updateMarks(QObject* group, const QList<PressMark>& marks) {
    recorder_->updateMarks(ticketOf_.value(group), marks);
    if (const WorkingRecord* record = RecordOf(group); record && entryOf_.contains(record))
        entryOf_[record].marks = marks;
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
        // The pages and groups of the catalogue, in the window's order.
        QList<HistoryPageGroups> choices;
        for (const press::Row& row : press::Catalogue()) {
            const QString page = QString::fromUtf8(row.page);
            if (choices.isEmpty() || choices.constLast().page != page)
                choices << HistoryPageGroups{page, {}};
            if (!choices.constLast().groups.contains(row.groupCaption()))
                choices.last().groups << row.groupCaption();
        }
        history_->setChoices(choices);
        connect(history_, &HistoryWindow::fillBackRequested, this, &PressHistory::fillBack);
        connect(history_, &HistoryWindow::openWorkingRequested, this, &PressHistory::showWorking);
        connect(history_, &HistoryWindow::addToNotebookRequested, this,
                &PressHistory::addToNotebook);
    }
    return history_;
}

QList<NotebookWindow*> PressHistory::notebookWindows() const {
    QList<NotebookWindow*> open;
    for (const QPointer<NotebookWindow>& notebook : notebooks_)
        if (notebook)
            open << notebook;
    return open;
}

NotebookWindow* PressHistory::notebookWindow() {
    const QList<NotebookWindow*> open = notebookWindows();
    return open.isEmpty() ? makeNotebookWindow() : open.constLast();
}

// A window of its own, which goes when it is closed (after asking about unsaved changes).
NotebookWindow* PressHistory::makeNotebookWindow() {
    auto* notebook =
        new NotebookWindow([this](const PressEntry& entry) { return render(entry); }, window_);
    notebook->setAttribute(Qt::WA_DeleteOnClose);
    notebook->installEventFilter(this);
    notebooks_.removeAll(nullptr);
    notebooks_ << notebook;
    return notebook;
}

bool PressHistory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close && !settleBeforeClosing()) {
        event->ignore();
        return true;
    }
    // The notebook last in front is the one presses are added to.
    if (event->type() == QEvent::WindowActivate)
        if (auto* notebook = qobject_cast<NotebookWindow*>(watched)) {
            notebooks_.removeAll(notebook);
            notebooks_ << notebook;
        }
    return QObject::eventFilter(watched, event);
}

void PressHistory::showNotebook(NotebookWindow* notebook) {
    if (!notebook->isVisible()) {
        // Room for the list, the problem and its working with its diagram and chart.
        PlaceBeside(notebook, window_, QSize(960, 680));
        int others = 0;
        for (NotebookWindow* each : notebookWindows())
            others += each != notebook && each->isVisible() ? 1 : 0;
        notebook->move(notebook->pos() + QPoint(others, others) * kCascadePixels);
    }
    notebook->open();
}

NotebookWindow* PressHistory::newNotebook() {
    NotebookWindow* notebook = makeNotebookWindow();
    showNotebook(notebook);
    return notebook;
}

NotebookWindow* PressHistory::openNotebook(const QString& path) {
    const QFileInfo file(path);
    for (NotebookWindow* open : notebookWindows())
        if (!open->filePath().isEmpty() && QFileInfo(open->filePath()) == file) {
            showNotebook(open);
            return open;
        }
    const NotebookOpening opening = ReadNotebookWithProgress(window_, file.absoluteFilePath());
    if (!opening.notebook) {
        // Several files may be opened at once: each refusal names its file.
        const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
        if (!opening.cancelled)
            ShowMessage(window_, opening.refusal.contains(shown)
                                     ? opening.refusal
                                     : shown + QLatin1Char('\n') + opening.refusal);
        return nullptr;
    }
    NotebookWindow* notebook = makeNotebookWindow();
    notebook->showOpened(file.absoluteFilePath(), *opening.notebook);
    showNotebook(notebook);
    return notebook;
}

void PressHistory::openNotebooks(const QStringList& paths) {
    // Each is read with the event loop running: quitting meanwhile leaves the rest unread.
    for (const QString& path : paths)
        openNotebook(path);
}

void PressHistory::openNotebookWithDialog() {
    const QList<NotebookWindow*> open = notebookWindows();
    const QString folder = open.isEmpty() ? NotebookStartFolder() : open.constLast()->folder();
    const QStringList paths = QFileDialog::getOpenFileNames(window_, QStringLiteral("打开作业本"),
                                                            folder, NotebookFileFilter());
    openNotebooks(paths);
}

void PressHistory::showHistory() {
    HistoryWindow* history = historyWindow();
    if (!history->isVisible())
        PlaceBeside(history, window_);
    history->open();
}

void PressHistory::fillBack(const PressEntry& entry) {
    QPushButton* button = FillBack(*window_, entry);
    if (!button) {
        refuseUnrecognised(QStringLiteral("无法填回"));
        return;
    }
    window_->activateWindow();
    button->setFocus();
}

void PressHistory::refuseUnrecognised(const QString& what) {
    QWidget* asker = history_ && history_->isVisible() ? static_cast<QWidget*>(history_)
                                                       : static_cast<QWidget*>(window_);
    ShowMessage(asker, kUnrecognisedPress + QStringLiteral("，") + what + QStringLiteral("。"));
}

void PressHistory::showWorking(const PressEntry& entry) {
    const std::optional<press::Run> run = RunAgain(entry);
    auto* button =
        run ? window_->findChild<QPushButton*>(QString::fromLatin1(run->row->key)) : nullptr;
    if (!button) {
        refuseUnrecognised(QStringLiteral("无法显示计算过程"));
        return;
    }
    // A record of its own, apart from the group's: the window's groups keep what they hold.
    if (!shownAgain_)
        shownAgain_ = new WorkingRecord(entry.group, this);
    shownAgain_->setCaption(run->row->groupCaption());
    RecordRun(*shownAgain_, *run);
    shownAgain_->setNote(QStringLiteral("history"), ReplayNote(entry, PressEntryOf(*run), true));
    entryOf_.insert(shownAgain_, entry);
    WorkingWindow::Open(button->parentWidget(), shownAgain_);
}

void PressHistory::addToNotebook(const PressEntry& entry) {
    NotebookWindow* notebook = notebookWindow();
    notebook->addEntry(entry);
    showNotebook(notebook);
}

// The press the working window shows: a press of the window, or one shown again.
void PressHistory::addShownPress() {
    const WorkingWindow* working = WorkingWindow::Existing(window_);
    const WorkingRecord* record = working ? working->record() : nullptr;
    if (record && entryOf_.contains(record) && (record->working() || record->nothing()))
        addToNotebook(entryOf_.value(record));
}

ProblemRendering PressHistory::render(const PressEntry& entry) {
    const std::optional<press::Run> run = RunAgain(entry);
    if (!run)
        return {kUnrecognisedWorking};
    QStringList notes;
    for (const QString& name : run->cancelledPrompts)
        notes << CancelledPromptNote(name);
    if (const QString note = ReplayNote(entry, PressEntryOf(*run), false); !note.isEmpty())
        notes << note;
    if (!run->computed) {
        WorkingPage page = PageOf(run->nothing, run->row->groupCaption());
        AddNotes(page, notes);
        return {HandInHtml(page, nullptr, window_->font())};
    }
    // A homework hands in the exact solution too: solved here, where the person asked for the
    // working, in the moment it takes (typed inputs take milliseconds).
    calc::Working working = run->computed->working;
    try {
        calc::CompleteExactly(working);
    } catch (const std::exception&) {
        working.exactFailed = true;
    }
    WorkingPage page = PageOf(working, run->resultText);
    AddNotes(page, notes);
    return {HandInHtml(page, &working, window_->font())};
}
