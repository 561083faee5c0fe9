#include "working/WorkingWindow.h"

#include "common/widgets/Dialogs.h"
#include "common/widgets/TopLevelWindow.h"
#include "names/CashFlowNames.h"
#include "names/NotebookNames.h"
#include "names/WorkingWindowNames.h"
#include "table/FactorTableWindow.h"
#include "working/CashFlowDiagram.h"
#include "working/CashFlowDiagramDrawing.h"
#include "working/CashFlowOfWorking.h"
#include "working/ComputationWords.h"
#include "working/ShowWorking.h"
#include "working/TableLink.h"
#include "working/WorkingPage.h"
#include "working/WorkingPdf.h"
#include "working/WorkingRecord.h"
#include "working/WorkingSummary.h"
#include "working/WorkingTextView.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The narrowest the working's text gets beside the chart: an interpolation line still
// reads on a few lines.
constexpr int kTextMinimumWidth = 280;
// The cash-flow diagram in a copy and a PDF: as wide as the printed chart, as tall as it needs.
constexpr QSize kCopiedDiagramSize(560, 0);
constexpr QSize kChartMinimumSize(280, 200);
// The smallest the window gets, and the width from which the chart stands beside the text
// rather than below it.
constexpr QSize kSmallestSize(320, 480);
constexpr int kSideBySideWidth = 760;
// The size a chart is laid out at before it is scaled into a saved image or a PDF: twice
// this makes the saved image.
constexpr QSizeF kChartLayoutSize(kSavedChartWidth / 2.0, kSavedChartHeight / 2.0);
// Printed across the PDF page's 493 pt, a chart laid out 560 wide keeps its labels at about
// 10 pt; drawn at three pixels to each.
constexpr QSizeF kPrintedChartLayoutSize(560, 350);
constexpr int kPrintedChartScale = 3;

} // namespace

QString WorkingFileName(const QString& title, const QDateTime& time, const QString& suffix) {
    QString name = QString(title).section(QStringLiteral("（"), 0, 0);
    // "(F/P, i, n)" and the like would name folders.
    for (const QChar forbidden : QStringLiteral("/\\:*?\"<>|"))
        name.replace(forbidden, QLatin1Char('-'));
    if (name.trimmed().isEmpty())
        name = QStringLiteral("计算过程");
    return name.trimmed() + QLatin1Char('-') + time.toString(QStringLiteral("yyyyMMdd-HHmm")) +
           QLatin1Char('.') + suffix;
}

WorkingWindow* WorkingWindow::Existing(QWidget* widget) {
    QWidget* owner = widget->window();
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<WorkingWindow*>(topLevel);
            window && window->owner_ == owner)
            return window;
    return nullptr;
}

WorkingWindow* WorkingWindow::Of(QWidget* widget) {
    WorkingWindow* window = Existing(widget);
    return window ? window : new WorkingWindow(widget->window());
}

WorkingWindow* WorkingWindow::Open(QWidget* group, WorkingRecord* record) {
    WorkingWindow* window = Of(group);
    window->follow(record);
    // Esc and F2 give the keyboard back to where it was in the calculator.
    QWidget* focus = QApplication::focusWidget();
    window->returnFocusTo_ = focus && focus->window() == group->window() ? focus : group;
    if (!window->isVisible() && !window->placed_)
        window->placeAwayFrom(group);
    BringToFront(window);
    window->text_->setFocus();
    return window;
}

WorkingWindow::WorkingWindow(QWidget* owner) : owner_(owner) {
    InstallWindowAccessibility();
    setObjectName(working_window::kWindow);
    setWindowFlag(Qt::Window);
    // A second window beside the calculator: it does not keep the application running once
    // the calculator is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(owner, &QObject::destroyed, this, [this] { delete this; });

    // The result stays in view however far the working is scrolled. A screen reader hears
    // its text as its description.
    summary_ = new QLabel;
    summary_->setObjectName(working_window::kSummary);
    summary_->setAccessibleName(QStringLiteral("结果摘要"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_->setFrameShape(QFrame::StyledPanel);
    summary_->setMargin(4);
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);

    text_ = new WorkingTextView;
    text_->setObjectName(working_window::kText);
    text_->setAccessibleName(QStringLiteral("计算过程"));
    text_->setOpenLinks(false); // a "查表" link opens the factor table, nothing else
    text_->setOpenExternalLinks(false);
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->setMinimumWidth(kTextMinimumWidth);
    connect(text_, &QTextBrowser::anchorClicked, this, &WorkingWindow::openLink);

    // The question as a textbook draws it before solving, above the working.
    diagram_ = new CashFlowDiagram;
    diagram_->setObjectName(cash_flow::kDiagram);
    auto* textColumn = new QWidget;
    auto* column = new QVBoxLayout(textColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(diagram_);
    column->addWidget(text_, 1);

    chart_ = new QChartView;
    chart_->setObjectName(working_window::kChart);
    chart_->setAccessibleName(QStringLiteral("图表"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumSize(kChartMinimumSize);
    noChart_ = new QLabel(kNoChartText);
    noChart_->setObjectName(working_window::kNoChart);
    noChart_->setAlignment(Qt::AlignCenter);
    chartArea_ = new QStackedWidget;
    chartArea_->addWidget(chart_);
    chartArea_->addWidget(noChart_);
    chartArea_->setMinimumSize(kChartMinimumSize);

    // Neither side folds away: the text keeps a readable width beside the chart, or above it
    // where the window is narrow.
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->addWidget(textColumn);
    splitter_->addWidget(chartArea_);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 3);
    splitter_->setSizes({420, 540});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(splitter_, 1);
    layout->addWidget(makeButtons());
    setMinimumSize(kSmallestSize);
    resize(1000, 600);
}

QWidget* WorkingWindow::makeButtons() {
    auto* copy = new QPushButton(kCopyCaption);
    copy->setObjectName(working_window::kCopy);
    wholeCurve_ = new QPushButton(kWholeCurveCaption);
    wholeCurve_->setObjectName(working_window::kWholeCurve);
    wholeCurve_->setCheckable(true);
    saveChart_ = new QPushButton(kSaveChartCaption);
    saveChart_->setObjectName(working_window::kSaveChart);
    exportPdf_ = new QPushButton(kExportPdfCaption);
    exportPdf_->setObjectName(working_window::kExportPdf);
    connect(copy, &QPushButton::clicked, this, &WorkingWindow::copyText);
    connect(wholeCurve_, &QPushButton::toggled, this, &WorkingWindow::showWholeCurve);
    connect(saveChart_, &QPushButton::clicked, this, [this] {
        writeWithDialog(kSaveChartCaption, QStringLiteral("png"),
                        QStringLiteral("PNG 图像 (*.png)"), &WorkingWindow::saveChart);
    });
    connect(exportPdf_, &QPushButton::clicked, this, [this] {
        writeWithDialog(QStringLiteral("导出 PDF"), QStringLiteral("pdf"),
                        QStringLiteral("PDF 文件 (*.pdf)"), &WorkingWindow::exportPdf);
    });

    // The application's history and notebook, where it keeps them (ownerAction).
    showHistory_ = new QPushButton(kShowHistoryCaption);
    showHistory_->setObjectName(working_window::kShowHistory);
    addToNotebook_ = new QPushButton(kAddToNotebookCaption);
    addToNotebook_->setObjectName(working_window::kAddToNotebook);
    for (auto [button, action] : {std::pair(showHistory_, history_actions::kShowHistory),
                                  std::pair(addToNotebook_, history_actions::kAddToNotebook)}) {
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, name = action] {
            if (QAction* owned = ownerAction(name))
                owned->trigger();
        });
    }

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(showHistory_);
    row->addWidget(addToNotebook_);
    row->addStretch();
    for (QPushButton* button : {copy, wholeCurve_, saveChart_, exportPdf_})
        row->addWidget(button);
    return buttons;
}

void WorkingWindow::placeAwayFrom(QWidget* group) {
    placed_ = true;
    PlaceBesideOwner(this, owner_, group, size(), minimumSize());
}

void WorkingWindow::returnFocus() {
    QWidget* target = returnFocusTo_ ? returnFocusTo_.data() : owner_;
    target->window()->activateWindow();
    target->setFocus();
}

void WorkingWindow::resizeEvent(QResizeEvent* event) {
    // Narrow, the chart goes below the text rather than squeezing either.
    splitter_->setOrientation(width() >= kSideBySideWidth ? Qt::Horizontal : Qt::Vertical);
    QWidget::resizeEvent(event);
}

void WorkingWindow::follow(WorkingRecord* record) {
    if (record == record_)
        return;
    disconnect(recordChanged_);
    disconnect(recordExact_);
    disconnect(recordNoted_);
    disconnect(recordDestroyed_);
    record_ = record;
    if (record) {
        // Rebuilding the chart costs more than a press: a hidden window waits until shown.
        const auto refreshWhenShown = [this] {
            if (isVisible())
                refresh();
            else
                stale_ = true;
        };
        recordChanged_ = connect(record, &WorkingRecord::changed, this, refreshWhenShown);
        // The exact solution replaces "计算中…" in place, and a note joins the working.
        recordExact_ = connect(record, &WorkingRecord::exactArrived, this, refreshWhenShown);
        recordNoted_ = connect(record, &WorkingRecord::noted, this, refreshWhenShown);
        recordDestroyed_ = connect(record, &QObject::destroyed, this, [this] { refresh(); });
    }
    refresh();
}

const calc::Working* WorkingWindow::working() const {
    return record_ && record_->working() ? &*record_->working() : nullptr;
}

void WorkingWindow::refresh() {
    stale_ = false;
    setWindowTitle(kWorkingTitlePrefix + (record_ ? record_->caption() : QString()));
    const calc::Working* working = this->working();
    const NothingComputed* nothing = record_ && record_->nothing() ? &*record_->nothing() : nullptr;
    if (working || nothing) {
        WorkingPage page =
            working ? PageOf(*working, record_->displayed()) : PageOf(*nothing, record_->caption());
        AddNotes(page, record_->notes());
        title_ = page.title;
        plainText_ = PlainText(page);
        const CashFlow flow = working ? CashFlowOf(*working) : CashFlow();
        diagram_->setCashFlow(flow);
        diagram_->setVisible(!flow.arrows.isEmpty());
        text_->setHtml(HtmlText(page));
        text_->setSpokenText(SpokenText(page));
        summary_->setText(WorkingSummary(page).join(QLatin1Char('\n')));
        summary_->setAccessibleDescription(WorkingSummary(page, true).join(QLatin1Char('\n')));
        page_ = std::move(page);
    } else {
        title_.clear();
        plainText_ = kNotComputedText;
        page_.reset();
        // Anew, not over the old document: no link of the last press lives on in it.
        text_->clear();
        text_->setHtml(kNotComputedText.toHtmlEscaped());
        diagram_->setCashFlow(CashFlow());
        diagram_->hide();
        text_->setSpokenText(kNotComputedText);
        summary_->clear();
        summary_->setAccessibleDescription(QString());
    }
    summary_->setVisible(!summary_->text().isEmpty());
    exportPdf_->setEnabled(!title_.isEmpty());
    addToNotebook_->setEnabled(!title_.isEmpty());
    refreshChart();
}

bool WorkingWindow::hasChart() const {
    const calc::Working* working = this->working();
    return working && working->result && HasChartPoints(working->chart);
}

void WorkingWindow::refreshChart() {
    const bool drawn = hasChart();
    QChart* chart = drawn ? makeChart() : MakeWorkingChart({}, {}, {});
    QChart* previous = chart_->chart();
    chart_->setChart(chart); // the view takes the new chart but does not free the old one
    delete previous;
    chartArea_->setCurrentWidget(drawn ? static_cast<QWidget*>(chart_) : noChart_);
    chart_->setAccessibleDescription(drawn ? ChartDescription(*working()) : kNoChartText);
    wholeCurve_->setEnabled(drawn && AnswerSpanIsNarrower(working()->chart));
    saveChart_->setEnabled(drawn);
}

QChart* WorkingWindow::makeChart() const {
    const calc::Working& w = *working();
    return MakeWorkingChart(w.chart, AxisTitle(w.chart.xAxis, w), AxisTitle(w.chart.yAxis, w),
                            TitleOf(w), span_);
}

void WorkingWindow::showWholeCurve(bool whole) {
    span_ = whole ? ChartSpan::WholeCurve : ChartSpan::Answer;
    const QSignalBlocker quiet(wholeCurve_);
    wholeCurve_->setChecked(whole);
    refreshChart();
}

QString WorkingWindow::text() const {
    return plainText_;
}

// The page as copied and printed: its HTML without the window's links, the diagram drawn in.
QString WorkingWindow::copiedHtml() const {
    if (!page_)
        return kNotComputedText.toHtmlEscaped();
    const CashFlow& flow = diagram_->cashFlow();
    return HtmlText(*page_, false,
                    flow.arrows.isEmpty() ? QString()
                                          : CashFlowImageTag(flow, kCopiedDiagramSize, font()));
}

void WorkingWindow::copyText() const {
    auto* data = new QMimeData;
    data->setHtml(copiedHtml());
    data->setText(plainText_);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), plainText_.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

void WorkingWindow::renderChart(QPainter& painter, const QRectF& target,
                                const QSizeF& logical) const {
    QGraphicsScene scene;
    QChart* chart = makeChart();
    scene.addItem(chart); // the scene frees it
    chart->resize(logical);
    chart->layout()->activate(); // the axes and series take their places now, not later
    scene.render(&painter, target, QRectF(QPointF(), logical));
}

QString WorkingWindow::handInHtml() {
    refresh();
    if (title_.isEmpty())
        return {};
    QString html = copiedHtml();
    if (hasChart()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        chartImage((kPrintedChartLayoutSize * kPrintedChartScale).toSize(), kPrintedChartLayoutSize)
            .save(&buffer, "PNG");
        // Its description as its alternative text, as a screen reader hears the chart.
        const QString alt = QStringLiteral("图表：") + ChartDescription(*working());
        html.replace(QStringLiteral("</body>"),
                     QStringLiteral("<p><img src=\"data:image/png;base64,%1\" width=\"%2\" "
                                    "alt=\"%3\"></p></body>")
                         .arg(QString::fromLatin1(png.toBase64()))
                         .arg(static_cast<int>(kPrintedChartLayoutSize.width()))
                         .arg(alt.toHtmlEscaped()));
    }
    return html;
}

FileWritten WorkingWindow::saveChart(const QString& path) const {
    if (!hasChart())
        return {WriteFailure::NotMade, {}};
    const QImage image = chartImage(QSize(kSavedChartWidth, kSavedChartHeight), kChartLayoutSize);
    return WriteWholeFile(path, [&image](WholeFile& file) { return image.save(&file, "PNG"); });
}

QImage WorkingWindow::chartImage(QSize pixels, QSizeF layout) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderChart(painter, QRectF(QPointF(), QSizeF(image.size())), layout);
    return image;
}

FileWritten WorkingWindow::exportPdf(const QString& path) const {
    if (title_.isEmpty())
        return {WriteFailure::NotMade, {}};
    QImage chart = hasChart() ? chartImage((kPrintedChartLayoutSize * kPrintedChartScale).toSize(),
                                           kPrintedChartLayoutSize)
                              : QImage();
    // Drawn at three times its size: the pages may print it smaller, never below that size.
    chart.setDevicePixelRatio(kPrintedChartScale);
    return WriteWorkingPdf(path, title_, copiedHtml(), chart, font(), plainText_);
}

void WorkingWindow::openLink(const QUrl& url) {
    const std::optional<TableLink> link = ParseTableLink(url);
    if (!link)
        return;
    FactorTableWindow* table = FactorTableWindow::Of(owner_);
    if (record_)
        table->keepInView(qobject_cast<QWidget*>(record_->parent()));
    if (link->across == TableLink::Across::Rates)
        table->showBracket(link->kind, link->fixed, link->first, link->second);
    else
        table->showPeriodBracket(link->kind, link->fixed, link->first, link->second);
}

void WorkingWindow::writeWithDialog(const QString& caption, const QString& suffix,
                                    const QString& filter,
                                    FileWritten (WorkingWindow::*write)(const QString&) const) {
    if (title_.isEmpty())
        return;
    QString path = QFileDialog::getSaveFileName(
        this, caption, WorkingFileName(title_, QDateTime::currentDateTime(), suffix), filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    if (const FileWritten written = (this->*write)(path); !written)
        ShowMessage(this, FileNotSavedText(path, written));
}

QAction* WorkingWindow::ownerAction(const char* name) const {
    return owner_->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void WorkingWindow::showEvent(QShowEvent* event) {
    showHistory_->setVisible(ownerAction(history_actions::kShowHistory) != nullptr);
    addToNotebook_->setVisible(ownerAction(history_actions::kAddToNotebook) != nullptr);
    if (stale_)
        refresh();
    QWidget::showEvent(event);
}

void WorkingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        close();
        returnFocus();
        return;
    }
    // The key that opened the window takes the keyboard back to the calculator.
    if (QKeySequence(event->keyCombination()) == ShowWorkingShortcut()) {
        returnFocus();
        return;
    }
    QWidget::keyPressEvent(event);
}
