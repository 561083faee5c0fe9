#include "notebook/widgets/NotebookWindow.h"

#include "common/widgets/Dialogs.h"
#include "common/widgets/TopLevelWindow.h"
#include "names/NotebookNames.h"
#include "notebook/NotebookFile.h"
#include "notebook/widgets/NotebookDocument.h"
#include "notebook/widgets/NotebookModel.h"
#include "notebook/widgets/NotebookPdf.h"
#include "notebook/widgets/PressText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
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
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kUnsaved = QStringLiteral("未保存");
const QString kEmptyHint =
    QStringLiteral("作业本还没有题目：在“历史记录”中选中一次计算，按“加入作业本”。");

QPushButton* button(const QString& caption, const QString& accessibleName, const char* name) {
    auto* made = new QPushButton(caption);
    made->setObjectName(name);
    made->setAccessibleName(accessibleName);
    return made;
}

QString fileFilter() {
    return QStringLiteral("作业本 (*%1)").arg(NotebookExtension());
}

// The press a problem came from, as the history lists it.
QString sourceText(const PressEntry& entry) {
    QStringList lines{PressPlaceText(entry) + QStringLiteral("　") + PressTimeText(entry)};
    if (!entry.inputs.isEmpty())
        lines << QStringLiteral("输入：") + PressInputsText(entry);
    if (const QString outcome = PressOutcomeText(entry); !outcome.isEmpty())
        lines << QStringLiteral("结果：") + outcome;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

NotebookWindow::NotebookWindow(RenderProblem render, QWidget* parent)
    : QWidget(parent), render_(std::move(render)), model_(new NotebookModel(this)) {
    setObjectName(notebook_window::kWindow);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);

    list_ = new QListView;
    list_->setObjectName(notebook_window::kProblems);
    list_->setAccessibleName(QStringLiteral("作业本的题目"));
    list_->setModel(model_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    buildLayout(makeProblemButtons(), makeEditor(), makeFileButtons());

    connect(model_, &NotebookModel::changed, this, [this] { setModified(true); });
    connect(model_, &NotebookModel::dataChanged, this, [this] {
        const int row = currentRow();
        if (row >= 0 && title_->text() != notebook().problems[row].title)
            title_->setText(notebook().problems[row].title);
    });
    connect(model_, &NotebookModel::modelReset, this, &NotebookWindow::showCurrent);
    connect(model_, &NotebookModel::rowsMoved, this, &NotebookWindow::showCurrent);
    connect(model_, &NotebookModel::rowsRemoved, this, &NotebookWindow::showCurrent);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NotebookWindow::showCurrent);
    showCurrent();
    showTitle();
    resize(820, 560);
}

QWidget* NotebookWindow::makeEditor() {
    title_ = new QLineEdit;
    title_->setObjectName(notebook_window::kTitle);
    title_->setAccessibleName(QStringLiteral("题目的标题"));
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_->setTitle(currentRow(), text); });

    problemText_ = new QPlainTextEdit;
    problemText_->setObjectName(notebook_window::kProblemText);
    problemText_->setAccessibleName(QStringLiteral("题目"));
    problemText_->setPlaceholderText(QStringLiteral("题目的内容，例如：贷款 80000 元，30 年，"
                                                    "每月还 600 元，求月利率。"));
    // Tab goes on to the next control, as everywhere else in the window.
    problemText_->setTabChangesFocus(true);
    connect(problemText_, &QPlainTextEdit::textChanged, this,
            [this] { model_->setProblemText(currentRow(), problemText_->toPlainText()); });

    source_ = new QLabel;
    source_->setObjectName(notebook_window::kSource);
    source_->setWordWrap(true);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* editor = new QWidget;
    auto* form = new QFormLayout(editor);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("标题(&T)："), title_);
    form->addRow(QStringLiteral("题目(&Q)："), problemText_);
    form->addRow(QStringLiteral("计算："), source_);
    return editor;
}

QWidget* NotebookWindow::makeProblemButtons() {
    moveUp_ = button(QStringLiteral("上移(&U)"), QStringLiteral("上移"), notebook_window::kMoveUp);
    moveDown_ =
        button(QStringLiteral("下移(&D)"), QStringLiteral("下移"), notebook_window::kMoveDown);
    remove_ = button(QStringLiteral("移除(&R)"), QStringLiteral("移除"), notebook_window::kRemove);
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
    // problem's title and text, then the file.
    QList<QWidget*> order{list_, moveUp_, moveDown_, remove_, title_, problemText_};
    for (QPushButton* each : fileButtons->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        order << each;
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

const Notebook& NotebookWindow::notebook() const {
    return model_->notebook();
}

QString NotebookWindow::documentName() const {
    return path_.isEmpty() ? kNotebookTitle : QFileInfo(path_).completeBaseName();
}

void NotebookWindow::open() {
    BringToFront(this);
    list_->setFocus();
}

int NotebookWindow::currentRow() const {
    const QModelIndex current = list_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Shows the chosen problem in the editor, and what can be done with it.
void NotebookWindow::showCurrent() {
    const int row = currentRow();
    const int count = model_->rowCount();
    const bool chosen = row >= 0;
    const NotebookProblem* problem = chosen ? &notebook().problems[row] : nullptr;
    {
        const QSignalBlocker blockTitle(title_);
        const QSignalBlocker blockText(problemText_);
        if (title_->text() != (problem ? problem->title : QString()))
            title_->setText(problem ? problem->title : QString());
        if (problemText_->toPlainText() != (problem ? problem->problemText : QString()))
            problemText_->setPlainText(problem ? problem->problemText : QString());
    }
    source_->setText(problem ? sourceText(problem->entry) : count == 0 ? kEmptyHint : QString());
    title_->setEnabled(chosen);
    problemText_->setEnabled(chosen);
    moveUp_->setEnabled(chosen && row > 0);
    moveDown_->setEnabled(chosen && row < count - 1);
    remove_->setEnabled(chosen);
}

void NotebookWindow::addEntry(const PressEntry& entry) {
    model_->append(entry);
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
    const NotebookOpening opening = OpenNotebook(path);
    if (!opening.notebook) {
        ShowMessage(this, opening.refusal);
        return false;
    }
    model_->setNotebook(*opening.notebook);
    path_ = path;
    setModified(false);
    if (model_->rowCount() > 0)
        list_->setCurrentIndex(model_->index(0));
    return true;
}

bool NotebookWindow::saveTo(const QString& path) {
    const QString failure = SaveNotebook(notebook(), path);
    if (!failure.isEmpty()) {
        ShowMessage(this, failure);
        return false;
    }
    path_ = path;
    setModified(false);
    return true;
}

bool NotebookWindow::save() {
    return path_.isEmpty() ? saveAs() : saveTo(path_);
}

bool NotebookWindow::saveAs() {
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("另存为"),
        path_.isEmpty() ? documentName() + NotebookExtension() : path_, fileFilter());
    if (path.isEmpty())
        return false;
    if (!path.endsWith(NotebookExtension()))
        path += NotebookExtension();
    return saveTo(path);
}

void NotebookWindow::openWithDialog() {
    if (!settleUnsaved())
        return;
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("打开作业本"), path_, fileFilter());
    if (!path.isEmpty())
        openFile(path);
}

bool NotebookWindow::settleUnsaved() {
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

bool NotebookWindow::exportPdf(const QString& path) const {
    return WriteNotebookPdf(notebook(), documentName(), render_, path, font());
}

bool NotebookWindow::exportHtml(const QString& path) const {
    return WriteNotebookHtml(notebook(), documentName(), render_, path);
}

void NotebookWindow::exportWithDialog(const QString& caption, const QString& suffix,
                                      const QString& filter,
                                      bool (NotebookWindow::*write)(const QString&) const) {
    QString path = QFileDialog::getSaveFileName(this, caption,
                                                documentName() + QLatin1Char('.') + suffix, filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = (this->*write)(path);
    QApplication::restoreOverrideCursor();
    if (!written)
        ShowMessage(this, QStringLiteral("文件未能保存：") + path);
}

void NotebookWindow::closeEvent(QCloseEvent* event) {
    if (settleUnsaved())
        event->accept();
    else
        event->ignore();
}

void NotebookWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
