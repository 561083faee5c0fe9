#include "working/HandIn.h"

#include "working/CashFlowDiagramDrawing.h"
#include "working/CashFlowOfWorking.h"
#include "working/ComputationWords.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

namespace {

// The diagram as copied: this many pixels wide, its height as the diagram needs.
constexpr QSize kCopiedDiagramSize(560, 0);
// A printed chart is laid out at this size in CSS pixels and drawn at three times it.
constexpr QSizeF kPrintedChartLayoutSize(560, 350);
constexpr int kPrintedChartScale = 3;

} // namespace

QString CopiedHtml(const WorkingPage& page, const calc::Working* working, const QFont& face) {
    const CashFlow flow = working ? CashFlowOf(*working) : CashFlow();
    return HtmlText(page, false,
                    flow.arrows.isEmpty() ? QString()
                                          : CashFlowImageTag(flow, kCopiedDiagramSize, face));
}

QString HandInHtml(const WorkingPage& page, const calc::Working* working, const QFont& face) {
    QString html = CopiedHtml(page, working, face);
    if (!working || !DrawsChart(*working))
        return html;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage chart = PrintedChartImage(*working);
    chart.setDevicePixelRatio(1);
    chart.save(&buffer, "PNG");
    // Its description as its alternative text, as a screen reader hears the chart.
    const QString alt = QStringLiteral("图表：") + ChartDescription(*working);
    html.replace(QStringLiteral("</body>"),
                 QStringLiteral("<p><img src=\"data:image/png;base64,%1\" width=\"%2\" "
                                "alt=\"%3\"></p></body>")
                     .arg(QString::fromLatin1(png.toBase64()))
                     .arg(static_cast<int>(kPrintedChartLayoutSize.width()))
                     .arg(alt.toHtmlEscaped()));
    return html;
}

bool DrawsChart(const calc::Working& working) {
    return working.result && HasChartPoints(working.chart);
}

QImage WorkingChartImage(const calc::Working& working, ChartSpan span, QSize pixels,
                         QSizeF layout) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QGraphicsScene scene;
    QChart* chart =
        MakeWorkingChart(working.chart, AxisTitle(working.chart.xAxis, working),
                         AxisTitle(working.chart.yAxis, working), TitleOf(working), span);
    scene.addItem(chart); // the scene frees it
    chart->resize(layout);
    chart->layout()->activate(); // the axes and series take their places now, not later
    scene.render(&painter, QRectF(QPointF(), QSizeF(image.size())), QRectF(QPointF(), layout));
    return image;
}

QImage PrintedChartImage(const calc::Working& working) {
    QImage chart = WorkingChartImage(working, ChartSpan::Answer,
                                     (kPrintedChartLayoutSize * kPrintedChartScale).toSize(),
                                     kPrintedChartLayoutSize);
    chart.setDevicePixelRatio(kPrintedChartScale);
    return chart;
}

QSizeF PrintedChartLayout() {
    return kPrintedChartLayoutSize;
}
