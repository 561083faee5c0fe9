/*
 * Builds and drives the factor-table window: a combo box of factor kinds, the range fields, and a
 * table view over a FactorTableModel that computes each cell when asked. Every change goes into
 * the model's settings and then through settingsShown, which refreshes the caption, the view's
 * accessible name and the column and row sizes. That change may come from the combo, the fields,
 * applySettings or showCells. showCells turns rates in percent and period counts into whole table
 * units, widens both axes with AxisHolding, then selects the cells and, for a bracket, marks them.
 * Copy and the two exports read the model as it stands, through SelectedCellsMime, WriteTableCsv
 * and WriteTablePdf.
 */
#include "table/FactorTableWindow.h"

#include "common/widgets/TopLevelWindow.h"
#include "names/FactorTableNames.h"
#include "table/FactorText.h"
#include "table/SelectionCopy.h"
#include "table/TableCsv.h"
#include "table/TableFaces.h"
#include "table/TablePdf.h"
#include "table/TableRangeFields.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString kNote =
    QStringLiteral("表中的系数按公式以 50 位有效数字计算，四舍五入到所选小数位，所示每一位都准确；"
                   "与计算器单精度结果的末位可能不同。从 10¹⁵ 起以指数形式书写。");

} // namespace

// The constructor gives the window no parent widget, so it is a top-level widget of its own; that
// is how this loop finds it again.
FactorTableWindow* FactorTableWindow::Of(QWidget* widget) {
    // Every widget of one main window maps to the same owner, so they all share one table window.
    QWidget* owner = widget->window();
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<FactorTableWindow*>(topLevel);
            window && window->owner_ == owner)
            return window;
    // Made hidden; open() shows it.
    return new FactorTableWindow(owner);
}

FactorTableWindow::FactorTableWindow(QWidget* owner)
    : owner_(owner), model_(new FactorTableModel(this)) {
    setObjectName(factor_table::kWindow);
    setWindowTitle(kFactorTableTitle);
    setWindowFlag(Qt::Window);
    // A second window beside the calculator: it does not keep the application running once
    // the calculator is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // With no parent, nothing else deletes the window with its owner; this connection does, so
    // owner_ is not used after the owner is gone.
    connect(owner, &QObject::destroyed, this, [this] { delete this; });

    kind_ = new QComboBox;
    kind_->setObjectName(factor_table::kKind);
    kind_->setAccessibleName(QStringLiteral("选择系数表"));
    // Each item carries its kind as an int, which kindChosen reads back and applySettings finds
    // with findData, so the order of the items does not matter.
    for (calc::FactorKind kind : calc::kFactorKinds)
        kind_->addItem(FactorTitle(kind) + QLatin1Char(' ') + FactorNotation(kind),
                       static_cast<int>(kind));
    // The signal also fires when the index is set in code, which is why applySettings blocks it.
    connect(kind_, &QComboBox::currentIndexChanged, this, &FactorTableWindow::kindChosen);

    fields_ = new TableRangeFields;
    connect(fields_, &TableRangeFields::changed, this, &FactorTableWindow::fieldsChanged);

    caption_ = new QLabel;
    caption_->setObjectName(factor_table::kCaption);
    caption_->setAlignment(Qt::AlignCenter);
    QFont captionFont = caption_->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(captionFont.pointSizeF() * 1.3);
    caption_->setFont(captionFont);

    view_ = new QTableView;
    view_->setObjectName(factor_table::kView);
    view_->setModel(model_);
    // Digits of one width, so that the right-aligned values line up on their points.
    view_->setFont(TableDigitFont(view_->font()));
    // Tab leaves the table for the buttons; the arrow keys move between its cells.
    view_->setTabKeyNavigation(false);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setAlternatingRowColors(true);
    // Fixed heights and one default width: the headers never measure the cells.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Lets eventFilter take the copy shortcut before the view handles it.
    view_->installEventFilter(this);

    // The buttons are made first because buildLayout places them and puts them in the tab order.
    buildLayout(makeButtons());
    // Sizes the columns and sets the caption for the model's default settings before the window is
    // first shown.
    settingsShown();
    resize(900, 640);
}

QWidget* FactorTableWindow::makeButtons() {
    auto* copy = new QPushButton(QStringLiteral("复制"));
    copy->setObjectName(factor_table::kCopy);
    auto* csv = new QPushButton(QStringLiteral("导出 CSV…"));
    csv->setObjectName(factor_table::kExportCsv);
    auto* pdf = new QPushButton(QStringLiteral("导出 PDF…"));
    pdf->setObjectName(factor_table::kExportPdf);
    connect(copy, &QPushButton::clicked, this, &FactorTableWindow::copySelection);
    connect(csv, &QPushButton::clicked, this, [this] {
        exportWithDialog(QStringLiteral("导出 CSV"), QStringLiteral("csv"),
                         QStringLiteral("CSV 文件 (*.csv)"), &FactorTableWindow::exportCsv);
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        exportWithDialog(QStringLiteral("导出 PDF"), QStringLiteral("pdf"),
                         QStringLiteral("PDF 文件 (*.pdf)"), &FactorTableWindow::exportPdf);
    });

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(copy);
    row->addWidget(csv);
    row->addWidget(pdf);
    return buttons;
}

void FactorTableWindow::buildLayout(QWidget* buttons) {
    auto* kindLabel = new QLabel(QStringLiteral("系数表："));
    kindLabel->setBuddy(kind_);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(kindLabel);
    kindRow->addWidget(kind_);
    kindRow->addStretch();

    auto* note = new QLabel(kNote);
    note->setObjectName(factor_table::kNote);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kindRow);
    layout->addWidget(fields_);
    layout->addWidget(caption_);
    layout->addWidget(view_, 1);
    layout->addWidget(note);
    layout->addWidget(buttons);

    // The order a keyboard user meets them: the table's choice, its ranges, the table itself,
    // then what to do with it.
    QList<QWidget*> order{kind_};
    order += fields_->fields();
    order += view_;
    // The buttons were reparented to the container in the order they were added to its layout.
    for (QPushButton* button : buttons->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        order += button;
    // Each pair links one widget to the next, so the chain runs kind, fields, view, buttons.
    for (qsizetype k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

void FactorTableWindow::keepInView(QWidget* group) {
    group_ = group;
    QWidget* focus = QApplication::focusWidget();
    // Esc later returns to the widget that had the keyboard, if it sits in the group's window;
    // otherwise it returns to the group itself. Both are QPointers, so a deleted widget leaves
    // null.
    returnFocusTo_ = focus && group && focus->window() == group->window() ? focus : group;
}

void FactorTableWindow::open() {
    // Placed once only, on the first showing after keepInView. A window the user has moved stays
    // where they left it.
    if (!isVisible() && !placed_ && group_) {
        // Beside the calculator where the screen has room, never over the group pressed.
        placed_ = true;
        PlaceBesideOwner(this, owner_, group_, size(), minimumSizeHint());
    }
    BringToFront(this);
}

void FactorTableWindow::applySettings(const FactorTableSettings& settings) {
    {
        // Without the blocker, kindChosen would run, clear the marks and set settings from the
        // model's old state before the new ones arrive.
        const QSignalBlocker block(kind_);
        kind_->setCurrentIndex(kind_->findData(static_cast<int>(settings.kind)));
    }
    fields_->display(settings);
    // The fields bound the ranges; the table shows what they hold.
    FactorTableSettings shown = settings;
    // The fields may hold different ranges than were asked, so the model is given what they read
    // back.
    fields_->readInto(shown);
    model_->setSettings(shown);
    settingsShown();
}

void FactorTableWindow::kindChosen(int index) {
    FactorTableSettings settings = model_->settings();
    // The kind comes from the item's data, not from its position in the list.
    settings.kind = static_cast<calc::FactorKind>(kind_->itemData(index).toInt());
    // A mark belongs to the factor it was made for.
    model_->setMarked({});
    model_->setSettings(settings);
    settingsShown();
}

void FactorTableWindow::fieldsChanged() {
    FactorTableSettings settings = model_->settings();
    fields_->readInto(settings);
    model_->setSettings(settings);
    settingsShown();
}

void FactorTableWindow::settingsShown() {
    caption_->setText(model_->caption());
    // A screen reader names the table by what it shows.
    view_->setAccessibleName(model_->title());
    // One width for every column, from the texts that are widest in this table.
    const QFontMetrics metrics(view_->font());
    int widest = 0;
    for (const QString& text : model_->widestTexts())
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // Adds two average characters and 8 pixels of margin to the widest text. For example, 60 px of
    // text and 7 px characters give 60 + 14 + 8 = 82 px.
    view_->horizontalHeader()->setDefaultSectionSize(widest + 2 * metrics.averageCharWidth() + 8);
    // Rows are the font's height plus 6 pixels; the header is Fixed, so every row keeps this
    // height.
    view_->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
}

bool FactorTableWindow::showCell(calc::FactorKind kind, double ratePercent, double periods) {
    // A single cell is selected but not marked.
    return showCells(kind, {ratePercent}, {periods}, false);
}

bool FactorTableWindow::showBracket(calc::FactorKind kind, double periods, double rate1Percent,
                                    double rate2Percent) {
    return showCells(kind, {rate1Percent, rate2Percent}, {periods}, true);
}

bool FactorTableWindow::showPeriodBracket(calc::FactorKind kind, double ratePercent,
                                          double periods1, double periods2) {
    return showCells(kind, {ratePercent}, {periods1, periods2}, true);
}

bool FactorTableWindow::showCells(calc::FactorKind kind, std::initializer_list<double> ratesPercent,
                                  std::initializer_list<double> periods, bool mark) {
    FactorTableSettings settings = model_->settings();
    settings.kind = kind;
    std::vector<int> rates, counts;
    // A value that does not convert is dropped. Comparing sizes below then shows whether every
    // value fitted; one that does not (for example 5.005 % on the 0.01 % grid) means no cell is
    // shown.
    for (double rate : ratesPercent)
        if (const std::optional<int> hundredths = calc::TableRateHundredths(rate))
            rates.push_back(*hundredths);
    for (double count : periods)
        if (const std::optional<int> whole = calc::TablePeriods(count))
            counts.push_back(*whole);
    const bool shown = rates.size() == ratesPercent.size() && counts.size() == periods.size();
    if (shown) {
        // Widened only when every value converts; otherwise the current ranges stay and only the
        // kind changes.
        settings.rates = AxisHolding(settings.rates, rates, TableRangeFields::kMaxRates);
        settings.periods = AxisHolding(settings.periods, counts, TableRangeFields::kMaxPeriods + 1);
    }
    // Cleared even when nothing is shown, so old marks never sit on the newly chosen table.
    model_->setMarked({});
    applySettings(settings);
    // Opened in either case, so the chosen table appears even when the cell cannot.
    open();
    if (!shown)
        return false;
    std::vector<TableCell> cells;
    // Every rate with every period count: two rates at one count give two cells.
    for (int rate : rates)
        for (int count : counts)
            cells.push_back({rate, count});
    if (mark)
        model_->setMarked(cells);
    // showCells is private and its three callers each pass at least one rate and one count, so
    // cells is not empty here.
    selectCells(cells);
    return true;
}

void FactorTableWindow::selectCells(const std::vector<TableCell>& cells) {
    QItemSelection selection;
    for (const TableCell& cell : cells) {
        // After AxisHolding every cell is on the axes, so the index is valid.
        const QModelIndex index = model_->indexOf(cell);
        selection.select(index, index);
    }
    QItemSelectionModel* selected = view_->selectionModel();
    // Replaces whatever the user had selected before.
    selected->select(selection, QItemSelectionModel::ClearAndSelect);
    const QModelIndex first = model_->indexOf(cells.front());
    // Moves the keyboard's current cell to the first cell without changing the selection just
    // made.
    selected->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    // The last cell first, so that the first is surely in view and the last too if both fit.
    view_->scrollTo(model_->indexOf(cells.back()));
    view_->scrollTo(first);
    view_->setFocus();
}

void FactorTableWindow::copySelection() const {
    QItemSelection selection = view_->selectionModel()->selection();
    // With nothing selected, the current cell alone is copied.
    if (selection.isEmpty() && view_->currentIndex().isValid())
        selection.select(view_->currentIndex(), view_->currentIndex());
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(SelectedCellsMime(*model_, selection));
}

FileWritten FactorTableWindow::exportCsv(const QString& path) const {
    return WriteTableCsv(*model_, path);
}

FileWritten FactorTableWindow::exportPdf(const QString& path) const {
    // The window's font is the base for the PDF's text.
    return WriteTablePdf(*model_, path, font());
}

void FactorTableWindow::exportWithDialog(const QString& caption, const QString& suffix,
                                         const QString& filter,
                                         FileWritten (FactorTableWindow::*write)(const QString&)
                                             const) {
    QString path = QFileDialog::getSaveFileName(
        this, caption, FactorTitle(model_->settings().kind) + QLatin1Char('.') + suffix, filter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Adds the suffix only when the name has none: "table" becomes "table.csv", while "table.txt"
    // stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    // Large tables can take a while to write; the cursor is restored before any message box
    // appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FileWritten written = (this->*write)(path);
    QApplication::restoreOverrideCursor();
    // A failed write leaves the message to FileNotSavedText, which gets the path and the result.
    if (!written)
        QMessageBox::warning(this, kFactorTableTitle, FileNotSavedText(path, written));
}

bool FactorTableWindow::eventFilter(QObject* watched, QEvent* event) {
    // The view by itself would copy only the current cell's text.
    if (watched == view_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelection();
        // True consumes the event, so the view does not copy as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FactorTableWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Esc closes; Esc with a modifier goes to the default handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        // The keyboard goes back to where it was in the calculator.
        if (returnFocusTo_) {
            // The calculator's window is activated first, since focus set in an inactive window
            // would not reach the keyboard.
            returnFocusTo_->window()->activateWindow();
            returnFocusTo_->setFocus();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}
