#pragma once

#include "common/WholeFile.h"
#include "working/WorkingChart.h"
#include "working/WorkingPage.h"
#include "working/WorkingRecord.h"
#include "working/WorkingTextView.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class CashFlowDiagram;
class QAction;
class QChart;
class QChartView;
class QDateTime;
class QImage;
class QLabel;
class QPainter;
class QPushButton;
class QStackedWidget;
class QSplitter;
class QTextBrowser;
class QUrl;

inline const QString kWorkingTitlePrefix = QStringLiteral("计算过程 — ");
inline const QString kNotComputedText = QStringLiteral("尚未计算");
inline const QString kNoChartText = QStringLiteral("没有结果，无图可画");
inline const QString kCopyCaption = QStringLiteral("复制");
inline const QString kWholeCurveCaption = QStringLiteral("完整曲线");
inline const QString kSaveChartCaption = QStringLiteral("保存图表");
inline const QString kExportPdfCaption = QStringLiteral("导出 PDF…");
inline const QString kShowHistoryCaption = QStringLiteral("历史记录…");
inline const QString kAddToNotebookCaption = QStringLiteral("加入作业本");

// The size in pixels of a saved chart.
inline constexpr int kSavedChartWidth = 1600;
inline constexpr int kSavedChartHeight = 1000;

// The name a file of the working is offered under: its title up to the first "（", then the
// time, "等额系列求利率-20261213-1405.png".
QString WorkingFileName(const QString& title, const QDateTime& time, const QString& suffix);

// The working of one calculator group's latest press: its result and exact solutions in
// view above the working itself, the chart beside it, and buttons to copy the working, show
// the whole curve, save the chart and print both to PDF. One non-modal window per main
// window, opened beside it; it follows the group it was last opened from, or pressed in
// while it was open, press by press.
class WorkingWindow : public QWidget {
    Q_OBJECT

  public:
    // The working window of the main window that holds widget, made (hidden) on first use
    // and deleted with that main window.
    static WorkingWindow* Of(QWidget* widget);
    // The same, or nullptr while none was made.
    static WorkingWindow* Existing(QWidget* widget);
    // Shows the working of record in the working window of the main window that holds
    // group and gives it the keyboard (F2 or Esc gives it back). The first time, the window
    // opens beside the main window, never over the group.
    static WorkingWindow* Open(QWidget* group, WorkingRecord* record);

    void follow(WorkingRecord* record);
    WorkingRecord* record() const { return record_; }

    // The working as plain text (WorkingText), or kNotComputedText.
    QString text() const;
    QTextBrowser* textView() const { return text_; }
    CashFlowDiagram* diagram() const { return diagram_; }
    QChartView* chartView() const { return chart_; }
    // Whether a chart is drawn: the latest press has a result.
    bool hasChart() const;
    // The chart's span: the answer (the default) or, checked, the whole curve.
    void showWholeCurve(bool whole);

    // Puts the working on the clipboard as HTML and as plain UTF-8 text.
    void copyText() const;
    // Writes the chart, as shown but kSavedChartWidth × kSavedChartHeight pixels, to a PNG
    // file (not without a chart). Both files are written whole or not at all (WholeFile): a
    // file already at path stays as it was unless the new one was written entire.
    FileWritten saveChart(const QString& path) const;
    // Writes the working and its chart below it to a PDF file of A4 pages (WriteDocumentPdf).
    FileWritten exportPdf(const QString& path) const;
    // The working of the record followed as a homework hands it in: the copy's HTML, its
    // cash-flow diagram and its chart as images inside it (data URLs); empty without a press.
    QString handInHtml();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    explicit WorkingWindow(QWidget* owner);
    QWidget* makeButtons();
    void refresh();
    QString copiedHtml() const;
    void refreshChart();
    // The chart of the working shown, over the span chosen.
    QChart* makeChart() const;
    const calc::Working* working() const;
    // Opens beside the main window, never over the group pressed (PlaceWindow).
    void placeAwayFrom(QWidget* group);
    // Gives the keyboard back to the calculator, where it was when the window was opened.
    void returnFocus();
    // The main window's action of that name (history_actions), where the application made it.
    QAction* ownerAction(const char* name) const;
    // The chart as shown, laid out at layout size and drawn on white into an image of those
    // pixels.
    QImage chartImage(QSize pixels, QSizeF layout) const;
    // Draws the chart as shown, laid out at logical size and scaled into target.
    void renderChart(QPainter& painter, const QRectF& target, const QSizeF& logical) const;
    void openLink(const QUrl& url);
    // Asks for a file, offering WorkingFileName, and writes it; says why when that failed.
    void writeWithDialog(const QString& caption, const QString& suffix, const QString& filter,
                         FileWritten (WorkingWindow::*write)(const QString&) const);

    QWidget* owner_;
    QPointer<WorkingRecord> record_;
    QMetaObject::Connection recordChanged_;
    QMetaObject::Connection recordExact_;
    QMetaObject::Connection recordNoted_;
    QMetaObject::Connection recordDestroyed_;
    QLabel* summary_;
    CashFlowDiagram* diagram_;
    WorkingTextView* text_;
    QSplitter* splitter_;
    QString title_;     // the page's title; empty where there is no page
    QString plainText_; // the working as shown, in plain text
    // The page shown; its HTML with the diagram as an image is made only when copied or
    // printed, since drawing the diagram's picture costs a long series' press dearly.
    std::optional<WorkingPage> page_;
    QStackedWidget* chartArea_;
    QChartView* chart_;
    QLabel* noChart_;
    QPushButton* wholeCurve_;
    QPushButton* saveChart_;
    QPushButton* exportPdf_;
    QPushButton* showHistory_;
    QPushButton* addToNotebook_;
    ChartSpan span_ = ChartSpan::Answer;
    bool stale_ = true;   // the record changed while the window was hidden
    bool placed_ = false; // opened beside the main window once; then where the user put it
    // Where the keyboard was in the calculator when the window was opened.
    QPointer<QWidget> returnFocusTo_;
};
