/*
 * The notebook window lists the problems on the left, with buttons to move or remove them, and
 * shows the chosen problem's title, text, source and working on the right, with file buttons
 * below. Every edit goes through NotebookModel, whose signals make showCurrent refill the editor
 * and make setModified mark the window changed. showCurrent starts a short single-shot timer whose
 * timeout runs showWorking, which renders the working with render_ or takes it from a small cache
 * of recent renders. Exports first render every problem under a cancellable progress dialog, then
 * hand the writer a RenderProblem that replays those renderings. Unsaved changes are settled
 * before another file is opened or the window closes.
 */
#include "notebook/widgets/NotebookWindow.h"

#include "common/widgets/Dialogs.h"
#include "common/widgets/TopLevelWindow.h"
#include "names/NotebookNames.h"
#include "notebook/NotebookFile.h"
#include "notebook/widgets/ExactPlainText.h"
#include "notebook/widgets/NotebookDocument.h"
#include "notebook/widgets/NotebookModel.h"
#include "notebook/widgets/NotebookPdf.h"
#include "notebook/widgets/NotebookProgress.h"
#include "notebook/widgets/PressText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Stands in the window title for the file name while the notebook has no path.
const QString kUnsaved = QStringLiteral("未保存");
const QString kEmptyHint =
    QStringLiteral("作业本还没有题目：在“历史记录”中选中一次计算，按“加入作业本”。");

// Makes an unparented button; the layout it is added to later takes ownership. The accessible name
// is passed without the caption's "(&X)" mnemonic.
QPushButton* button(const QString& caption, const QString& accessibleName, const char* name) {
    auto* made = new QPushButton(caption);
    made->setObjectName(name);
    made->setAccessibleName(accessibleName);
    return made;
}

// What the line of a problem's source shows of its inputs at most: a label wraps a long text
// slowly, and nobody reads further.
constexpr qsizetype kShownInputCharacters = 2000;
// How many workings rendered lately are kept, so that going back to a problem is at once.
constexpr qsizetype kWorkingsKept = 8;
// How long the selection rests before its working is rendered: arrowing down the list
// renders only where it stops.
constexpr int kRenderAfterMs = 60;

const QString kNoWorking = QStringLiteral("<p>（选中一道题，这里显示它的计算过程。）</p>");

// The folder of the notebook last opened or saved in this run.
QString& lastFolder() {
    // One folder for the whole run, shared by every notebook window, empty until a notebook is
    // opened or saved.
    static QString folder;
    return folder;
}

// The press a problem came from, as the history lists it.
QString sourceText(const PressEntry& entry) {
    // Place and time are joined by a full-width space on the first line; inputs and outcome each
    // add a line only when there is one.
    QStringList lines{PressPlaceText(entry) + QStringLiteral("　") + PressTimeText(entry)};
    if (!entry.inputs.isEmpty()) {
        QString inputs = PressInputsText(entry);
        // Example: an inputs text of 2500 characters keeps its first 2000 and gains "…", 2001
        // characters in all.
        if (inputs.size() > kShownInputCharacters)
            inputs = inputs.left(kShownInputCharacters) + QStringLiteral("…");
        lines << QStringLiteral("输入：") + inputs;
    }
    if (const QString outcome = PressOutcomeText(entry); !outcome.isEmpty())
        lines << QStringLiteral("结果：") + outcome;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString NotebookFileFilter() {
    return QStringLiteral("作业本 (*%1)").arg(NotebookExtension());
}

QString NotebookStartFolder() {
    // The remembered folder is used only while it is still a directory; otherwise Documents, and
    // home where Documents does not exist.
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

NotebookWindow::NotebookWindow(RenderProblem render, QWidget* parent)
    : QWidget(parent), render_(std::move(render)), model_(new NotebookModel(this)) {
    setObjectName(notebook_window::kWindow);
    setWindowFlag(Qt::Window);
    // Closing this window does not count toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);

    list_ = new QListView;
    list_->setObjectName(notebook_window::kProblems);
    list_->setAccessibleName(QStringLiteral("作业本的题目"));
    list_->setModel(model_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // All three helpers set list_'s neighbours (moveUp_, title_, working_ and the rest) before
    // buildLayout places them and chains their tab order.
    buildLayout(makeProblemButtons(), makeEditor(), makeFileButtons());

    // Any change the model reports, titles and texts included, marks the window unsaved.
    connect(model_, &NotebookModel::changed, this, [this] { setModified(true); });
    // Keeps the title field in step when a title changes by other means than typing in it: a
    // default title renumbered after a move or removal, or a title edited in place in the list.
    // The comparison leaves the field, and its cursor, alone when the text is already the same.
    connect(model_, &NotebookModel::dataChanged, this, [this] {
        const int row = currentRow();
        if (row >= 0 && title_->text() != notebook().problems[row].title)
            title_->setText(notebook().problems[row].title);
    });
    // A reset, move or removal can change which problem sits at the current row, so the editor is
    // refilled; appended rows are shown through addEntry's own setCurrentIndex.
    connect(model_, &NotebookModel::modelReset, this, &NotebookWindow::showCurrent);
    connect(model_, &NotebookModel::rowsMoved, this, &NotebookWindow::showCurrent);
    connect(model_, &NotebookModel::rowsRemoved, this, &NotebookWindow::showCurrent);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NotebookWindow::showCurrent);
    // Restarting the timer on each change means only the selection that rests kRenderAfterMs is
    // rendered.
    renderTimer_.setSingleShot(true);
    renderTimer_.setInterval(kRenderAfterMs);
    connect(&renderTimer_, &QTimer::timeout, this, &NotebookWindow::showWorking);
    // Fills the editor for the empty notebook: fields disabled and the hint shown.
    showCurrent();
    showTitle();
    resize(900, 680);
}

QWidget* NotebookWindow::makeEditor() {
    title_ = new QLineEdit;
    title_->setObjectName(notebook_window::kTitle);
    title_->setAccessibleName(QStringLiteral("题目的标题"));
    // textEdited comes only from typing, never from setText, so showCurrent's refills are not
    // written back as edits.
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_->setTitle(currentRow(), text); });

    problemText_ = new QPlainTextEdit;
    problemText_->setObjectName(notebook_window::kProblemText);
    problemText_->setAccessibleName(QStringLiteral("题目"));
    problemText_->setPlaceholderText(QStringLiteral("题目的内容，例如：贷款 80000 元，30 年，"
                                                    "每月还 600 元，求月利率。"));
    // Tab goes on to the next control, as everywhere else in the window.
    problemText_->setTabChangesFocus(true);
    // Only what is typed changes: the rest of the 题目 stays as it was loaded, its "\r\n",
    // no-break spaces and line separators included.
    exactText_ = new ExactPlainText(problemText_->document());
    // The edit goes to textRow_, the row whose text showCurrent last loaded, not to whatever row
    // is current when the signal comes.
    connect(exactText_, &ExactPlainText::edited, this,
            [this](const QString& text) { model_->setProblemText(textRow_, text); });

    source_ = new QLabel;
    source_->setObjectName(notebook_window::kSource);
    source_->setWordWrap(true);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    working_ = new QTextBrowser;
    working_->setObjectName(notebook_window::kWorking);
    working_->setAccessibleName(QStringLiteral("计算过程"));
    // Links in the rendered working are not followed, so the browser keeps showing the working.
    working_->setOpenLinks(false);
    working_->setTabChangesFocus(true);
    working_->setHtml(kNoWorking);

    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("标题(&T)："), title_);
    form->addRow(QStringLiteral("题目(&Q)："), problemText_);
    form->addRow(QStringLiteral("计算："), source_);
    auto* workingBox = new QWidget;
    auto* workingColumn = new QVBoxLayout(workingBox);
    workingColumn->setContentsMargins(0, 0, 0, 0);
    auto* workingLabel = new QLabel(QStringLiteral("计算过程(&W)："));
    // The buddy lets Alt+W move the focus to the working.
    workingLabel->setBuddy(working_);
    workingColumn->addWidget(workingLabel);
    workingColumn->addWidget(working_, 1);
    // The problem above, its working below, as much of each as the student wants.
    auto* editor = new QSplitter(Qt::Vertical);
    // Neither pane can be dragged shut; of the height beyond their minimum the working takes two
    // parts to the fields' one.
    editor->setChildrenCollapsible(false);
    editor->addWidget(fields);
    editor->addWidget(workingBox);
    editor->setStretchFactor(0, 1);
    editor->setStretchFactor(1, 2);
    return editor;
}

QWidget* NotebookWindow::makeProblemButtons() {
    moveUp_ = button(QStringLiteral("上移(&U)"), QStringLiteral("上移"), notebook_window::kMoveUp);
    moveDown_ =
        button(QStringLiteral("下移(&D)"), QStringLiteral("下移"), notebook_window::kMoveDown);
    remove_ = button(QStringLiteral("移除(&R)"), QStringLiteral("移除"), notebook_window::kRemove);
    // The model decides where a move cannot go; the buttons are also disabled at the ends by
    // showCurrent.
    connect(moveUp_, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(moveDown_, &QPushButton::clicked, this, [this] { moveCurrent(+1); });
    connect(remove_, &QPushButton::clicked, this, &NotebookWindow::removeCurrent);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* each : {moveUp_, moveDown_, remove_})
        row->addWidget(each);
    row->addStretch();
    return buttons;
}

QWidget* NotebookWindow::makeFileButtons() {
    QPushButton* open =
        button(QStringLiteral("打开(&O)…"), QStringLiteral("打开"), notebook_window::kOpen);
    QPushButton* save =
        button(QStringLiteral("保存(&S)"), QStringLiteral("保存"), notebook_window::kSave);
    QPushButton* saveAs =
        button(QStringLiteral("另存为(&A)…"), QStringLiteral("另存为"), notebook_window::kSaveAs);
    QPushButton* pdf = button(QStringLiteral("导出 PDF…"), QStringLiteral("导出 PDF"),
                              notebook_window::kExportPdf);
    QPushButton* html = button(QStringLiteral("导出 HTML…"), QStringLiteral("导出 HTML"),
                               notebook_window::kExportHtml);
    // Both exports go through exportWithDialog, which picks the path and calls the member given
    // for the format.
    connect(open, &QPushButton::clicked, this, &NotebookWindow::openWithDialog);
    connect(save, &QPushButton::clicked, this, &NotebookWindow::save);
    connect(saveAs, &QPushButton::clicked, this, &NotebookWindow::saveAs);
    connect(pdf, &QPushButton::clicked, this, [this] {
        exportWithDialog(QStringLiteral("导出 PDF"), QStringLiteral("pdf"),
                         QStringLiteral("PDF 文件 (*.pdf)"), &NotebookWindow::exportPdf);
    });
    connect(html, &QPushButton::clicked, this, [this] {
        exportWithDialog(QStringLiteral("导出 HTML"), QStringLiteral("html"),
                         QStringLiteral("HTML 文件 (*.html)"), &NotebookWindow::exportHtml);
    });
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* each : {open, save, saveAs})
        row->addWidget(each);
    row->addStretch();
    // The export buttons sit after the stretch, at the right end, apart from open and save.
    row->addWidget(pdf);
    row->addWidget(html);
    return buttons;
}

void NotebookWindow::buildLayout(QWidget* problemButtons, QWidget* editor, QWidget* fileButtons) {
    auto* problems = new QVBoxLayout;
    problems->addWidget(list_, 1);
    problems->addWidget(problemButtons);
    auto* middle = new QHBoxLayout;
    middle->addLayout(problems, 1);
    middle->addWidget(editor, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addWidget(fileButtons);

    // The order a keyboard user meets them: the problems and what moves them, the chosen
    // problem's title, text and working, then the file.
    QList<QWidget*> order{list_, moveUp_, moveDown_, remove_, title_, problemText_, working_};
    // The file buttons in the order their row added them: open, save, save as, PDF, HTML.
    for (QPushButton* each : fileButtons->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        order << each;
    // Chains each widget to the next: the 12 widgets give 11 setTabOrder calls, list_ first, the
    // HTML button last.
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

void NotebookWindow::setRenderProblem(RenderProblem render) {
    render_ = std::move(render);
    // What the earlier one rendered is not this one's.
    renderedLately_.clear();
    workingShown_.reset();
    // Renders the current problem again with the new renderer once the timer runs out.
    if (currentRow() >= 0)
        renderTimer_.start();
}

const Notebook& NotebookWindow::notebook() const {
    return model_->notebook();
}

QString NotebookWindow::folder() const {
    // A saved notebook's own folder; a new one starts where NotebookStartFolder points.
    return path_.isEmpty() ? NotebookStartFolder() : QFileInfo(path_).absolutePath();
}

QString NotebookWindow::documentName() const {
    // completeBaseName drops only the last suffix: "a.b.c" gives "a.b".
    return path_.isEmpty() ? kNotebookTitle : QFileInfo(path_).completeBaseName();
}

void NotebookWindow::open() {
    BringToFront(this);
    list_->setFocus();
}

int NotebookWindow::currentRow() const {
    const QModelIndex current = list_->currentIndex();
    // -1 when nothing is current, as in an empty notebook; callers test for it before indexing
    // problems.
    return current.isValid() ? current.row() : -1;
}

// Shows the chosen problem in the editor, and what can be done with it.
void NotebookWindow::showCurrent() {
    const int row = currentRow();
    const int count = model_->rowCount();
    const bool chosen = row >= 0;
    // Points into the model's notebook; it is only read within this call, before anything can
    // change the notebook.
    const NotebookProblem* problem = chosen ? &notebook().problems[row] : nullptr;
    {
        // Both editors are silenced while refilled, so loading a problem raises none of their own
        // signals.
        const QSignalBlocker blockTitle(title_);
        const QSignalBlocker blockText(problemText_);
        if (title_->text() != (problem ? problem->title : QString()))
            title_->setText(problem ? problem->title : QString());
        // textRow_ is set before the text is loaded, so any edit reported from now on goes to the
        // row being shown.
        textRow_ = row;
        if (exactText_->text() != (problem ? problem->problemText : QString()))
            exactText_->setText(problem ? problem->problemText : QString());
    }
    // With no problem chosen, the hint shows only when the notebook is empty; rows without a
    // selection leave the line blank.
    source_->setText(problem ? sourceText(problem->entry) : count == 0 ? kEmptyHint : QString());
    title_->setEnabled(chosen);
    problemText_->setEnabled(chosen);
    // Example: with 3 rows, row 0 disables 上移 and row 2 disables 下移; a single row disables both.
    moveUp_->setEnabled(chosen && row > 0);
    moveDown_->setEnabled(chosen && row < count - 1);
    remove_->setEnabled(chosen);
    // Without a problem, any pending render is dropped and the placeholder shown, so a later
    // choice renders afresh.
    if (!problem) {
        renderTimer_.stop();
        workingShown_.reset();
        working_->setHtml(kNoWorking);
    } else if (workingShown_ != problem->entry) {
        // Starting the timer again only pushes the render later; the working already shown stays
        // until it fires.
        renderTimer_.start();
    }
}

void NotebookWindow::showWorking() {
    const int row = currentRow();
    // A hidden window renders nothing; showEvent starts the timer again when it appears.
    if (row < 0 || !isVisible())
        return; // shown when the window is
    const PressEntry entry = notebook().problems[row].entry;
    if (workingShown_ == entry)
        return;
    // A render may let events run, and the timer may fire meanwhile. Rather than render inside a
    // render, the timer is started again to try once the first is done.
    if (rendering_) {
        renderTimer_.start(); // after the render under way
        return;
    }
    QString html;
    // The whole cache is searched, the last match winning.
    for (const auto& [rendered, kept] : std::as_const(renderedLately_))
        if (rendered == entry)
            html = kept;
    // Without a renderer html stays empty and the placeholder "没有计算过程" is shown, not cached.
    if (html.isEmpty() && render_) {
        // A copy: the window may close while the render waits for an exact solution.
        const RenderProblem render = render_;
        const QPointer<NotebookWindow> alive(this);
        rendering_ = true;
        html = render(entry).html;
        // The window was destroyed during the render: no member may be touched.
        if (!alive)
            return;
        rendering_ = false;
        // An empty result is cached as this message, so the same press is not rendered again each
        // time it is chosen.
        if (html.isEmpty())
            html = QStringLiteral("<p>无法识别的计算，无法给出计算过程。</p>");
        renderedLately_.append({entry, html});
        // The oldest is dropped: the ninth render evicts the first, keeping kWorkingsKept entries.
        if (renderedLately_.size() > kWorkingsKept)
            renderedLately_.removeFirst();
    }
    // Events ran during the render, so the selection or the problem at row may have changed. The
    // html is cached either way, and the retry shows the new choice.
    if (currentRow() != row || notebook().problems[row].entry != entry) {
        renderTimer_.start(); // the selection moved on meanwhile
        return;
    }
    working_->setHtml(html.isEmpty() ? QStringLiteral("<p>（没有计算过程。）</p>") : html);
    // Remembered so that showCurrent and showEvent skip rendering the same press again.
    workingShown_ = entry;
}

void NotebookWindow::addEntry(const PressEntry& entry) {
    model_->append(entry);
    // Selecting the new last row raises currentChanged, which shows it in the editor.
    list_->setCurrentIndex(model_->index(model_->rowCount() - 1));
}

void NotebookWindow::moveCurrent(int offset) {
    // The current index moves along with its problem.
    model_->move(currentRow(), offset);
}

void NotebookWindow::removeCurrent() {
    const int row = currentRow();
    model_->remove(row);
    if (model_->rowCount() > 0)
        list_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1)));
    // Called again so the editor matches even where the current row number did not change.
    showCurrent();
}

void NotebookWindow::setModified(bool modified) {
    setWindowModified(modified);
    showTitle();
}

void NotebookWindow::showTitle() {
    // "[*]" stands where Qt shows whether there are unsaved changes.
    setWindowTitle(kNotebookTitle + QStringLiteral(" — ") +
                   (path_.isEmpty() ? kUnsaved : QFileInfo(path_).fileName()) +
                   QStringLiteral("[*]"));
}

bool NotebookWindow::openFile(const QString& path) {
    const NotebookOpening opening = ReadNotebookWithProgress(this, path);
    if (!opening.notebook) {
        // A cancelled read shows nothing; only a refused file has a message to show.
        if (!opening.cancelled)
            ShowMessage(this, opening.refusal);
        return false;
    }
    showOpened(path, *opening.notebook);
    return true;
}

void NotebookWindow::showOpened(const QString& path, const Notebook& notebook) {
    model_->setNotebook(notebook);
    path_ = QFileInfo(path).absoluteFilePath();
    lastFolder() = folder();
    // Marked unmodified after setNotebook, so the window reads as saved even if the model reported
    // filling it as a change.
    setModified(false);
    if (model_->rowCount() > 0)
        list_->setCurrentIndex(model_->index(0));
}

bool NotebookWindow::saveTo(const QString& path) {
    // An empty failure text means the notebook was saved.
    const QString failure = SaveNotebook(notebook(), path);
    if (!failure.isEmpty()) {
        ShowMessage(this, failure);
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    lastFolder() = folder();
    // Path, remembered folder and title change only on success; a failed save leaves them as they
    // were.
    setModified(false);
    return true;
}

bool NotebookWindow::save() {
    // A notebook never saved asks for a path first.
    return path_.isEmpty() ? saveAs() : saveTo(path_);
}

bool NotebookWindow::saveAs() {
    // Its own name and folder, or a new name in the folder a notebook was last in.
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("另存为"),
        path_.isEmpty() ? QDir(folder()).filePath(documentName() + NotebookExtension()) : path_,
        NotebookFileFilter());
    // Cancelling the dialog counts as not saved, so settleUnsaved's caller does not go on.
    if (path.isEmpty())
        return false;
    if (!path.endsWith(NotebookExtension()))
        path += NotebookExtension();
    return saveTo(path);
}

void NotebookWindow::openWithDialog() {
    // Cancelling the unsaved-changes question cancels the open as well.
    if (!settleUnsaved())
        return;
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("打开作业本"),
                                     path_.isEmpty() ? folder() : path_, NotebookFileFilter());
    if (!path.isEmpty())
        openFile(path);
}

bool NotebookWindow::settleUnsaved() {
    // True means the caller may go on: nothing unsaved, saved, or discarded. False comes from
    // Cancel, Escape, closing the box, or a save that failed.
    if (!isWindowModified())
        return true;
    const QString question =
        path_.isEmpty()
            ? QStringLiteral("作业本有未保存的修改。要先保存吗？")
            : QStringLiteral("作业本“%1”有未保存的修改。要先保存吗？").arg(documentName());
    QMessageBox box(QMessageBox::Question, kNotebookTitle, question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// The renderings come first, problem by problem, with the dialog that can call them off;
// the writer then takes them as it goes, and nothing is written before.
std::optional<RenderProblem> NotebookWindow::renderEveryProblem() const {
    // Reset for each export; exportWithDialog reads it afterwards to tell a cancel from a failure.
    exportCancelled_ = false;
    if (!render_)
        return RenderProblem();
    // A copy, as is the notebook: nothing the renders wait through may change them.
    const RenderProblem render = render_;
    const Notebook shown = notebook();
    const std::optional<QList<ProblemRendering>> renderings =
        RenderWithProgress(const_cast<NotebookWindow*>(this), shown, render);
    if (!renderings) {
        exportCancelled_ = true;
        return std::nullopt;
    }
    // Shared, so every copy of the returned function keeps the same position in the notebook.
    auto next = std::make_shared<qsizetype>(0);
    return RenderProblem([renderings = *renderings, shown, render,
                          next](const PressEntry& entry) -> ProblemRendering {
        // In the notebook's order, as the writer asks; any other press is rendered now.
        const qsizetype k = (*next)++;
        // Example: the writer asks for problem 2 with an entry that is not the third problem's; it
        // is rendered afresh and the next request is compared with index 3.
        if (k < renderings.size() && shown.problems[k].entry == entry)
            return renderings[k];
        return render(entry);
    });
}

FileWritten NotebookWindow::exportPdf(const QString& path) const {
    const std::optional<RenderProblem> rendered = renderEveryProblem();
    // The error text is not shown: exportCancelled_ is set, so exportWithDialog stays silent.
    if (!rendered)
        return {WriteFailure::NotMade, QStringLiteral("已取消")};
    // The window's own font serves as the Chinese face.
    return WriteNotebookPdf(notebook(), documentName(), *rendered, path, font());
}

FileWritten NotebookWindow::exportHtml(const QString& path) const {
    const std::optional<RenderProblem> rendered = renderEveryProblem();
    if (!rendered)
        return {WriteFailure::NotMade, QStringLiteral("已取消")};
    return WriteNotebookHtml(notebook(), documentName(), *rendered, path);
}

void NotebookWindow::exportWithDialog(const QString& caption, const QString& suffix,
                                      const QString& filter,
                                      FileWritten (NotebookWindow::*write)(const QString&) const) {
    // Beside the notebook's file, under the notebook's name.
    QString path = QFileDialog::getSaveFileName(
        this, caption, QDir(folder()).filePath(documentName() + QLatin1Char('.') + suffix), filter);
    if (path.isEmpty())
        return;
    // A suffix is added only when there is none: "作业" becomes "作业.pdf", while "作业.txt" stays as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The export renders and writes on this thread; the wait cursor shows until it returns.
    const FileWritten written = (this->*write)(path);
    QApplication::restoreOverrideCursor();
    // A cancel writes nothing and shows no message.
    if (!written && !exportCancelled_)
        ShowMessage(this, FileNotSavedText(path, written));
}

void NotebookWindow::closeEvent(QCloseEvent* event) {
    // Closing waits on the unsaved question: Cancel, or a failed save, keeps the window open.
    if (settleUnsaved())
        event->accept();
    else
        event->ignore();
}

void NotebookWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Renders the working a hidden window skipped, once it shows.
    if (currentRow() >= 0 && workingShown_ != notebook().problems[currentRow()].entry)
        renderTimer_.start();
}

void NotebookWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // close() sends a close event, so Escape too asks about unsaved changes.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
