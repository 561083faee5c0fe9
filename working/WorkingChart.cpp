#include "working/WorkingChart.h"

#include <QApplication>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool finite(const calc::ChartPoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// The span the axes must show: every drawn point and the target.
struct Bounds {
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    void add(const calc::ChartPoint& point) {
        if (!finite(point))
            return;
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        addY(point.y);
    }
    void addY(double y) {
        if (!std::isfinite(y))
            return;
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    bool empty() const { return minX > maxX; }
};

// A range with some room on either side, never empty, so that a single point still shows.
void setPaddedRange(QValueAxis* axis, double low, double high) {
    if (!(low <= high)) {
        low = 0.0;
        high = 1.0;
    }
    double pad = (high - low) * 0.05;
    if (pad == 0.0)
        pad = low == 0.0 ? 1.0 : std::abs(low) * 0.1;
    // Rates, periods and sums that start at 0 or above keep their axis from going negative.
    const double from = low >= 0.0 ? std::max(0.0, low - pad) : low - pad;
    axis->setRange(from, high + pad);
    axis->applyNiceNumbers();
}

QFont scaledFont(qreal factor, bool bold = false) {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QValueAxis* makeAxis(const std::string& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(QString::fromStdString(title));
    axis->setTitleFont(scaledFont(1.0));
    axis->setLabelsFont(scaledFont(0.9));
    axis->setLabelFormat(QStringLiteral("%.6g"));
    axis->setTickCount(6);
    return axis;
}

QLineSeries* makeLine(const QString& name, const std::vector<calc::ChartPoint>& points,
                      const QPen& pen) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(pen);
    for (const calc::ChartPoint& point : points)
        if (finite(point))
            series->append(point.x, point.y);
    return series;
}

QScatterSeries* makeMarks(const QString& name, const std::vector<calc::ChartPoint>& points,
                          QScatterSeries::MarkerShape shape, const QColor& color, qreal size) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    series->setColor(color);
    series->setBorderColor(color.darker(140));
    for (const calc::ChartPoint& point : points)
        if (finite(point))
            series->append(point.x, point.y);
    return series;
}

void attach(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

} // namespace

QChart* MakeWorkingChart(const calc::WorkingChart& data, const QString& title) {
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight); // before the fonts: a theme resets them
    chart->setTitle(title);
    chart->setTitleFont(scaledFont(1.1, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(scaledFont(0.9));
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));

    Bounds bounds;
    for (const auto* points : {&data.curve, &data.steps, &data.chord})
        for (const calc::ChartPoint& point : *points)
            bounds.add(point);
    if (data.reading)
        bounds.add(*data.reading);
    for (const calc::ChartPoint& point : data.exact)
        bounds.add(point);
    if (data.target)
        bounds.addY(*data.target);
    if (bounds.empty())
        return chart; // nothing to draw: a press that ended before any value was found

    auto* x = makeAxis(data.xLabel);
    auto* y = makeAxis(data.yLabel);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    setPaddedRange(x, bounds.minX, bounds.maxX);
    setPaddedRange(y, bounds.minY, bounds.maxY);

    const bool search = !data.steps.empty() || data.chord.size() == 2;
    if (!data.curve.empty())
        attach(chart, makeLine(kValueFunctionSeries, data.curve, QPen(QColor(31, 119, 180), 2)), x,
               y);
    if (data.target) {
        QPen pen(QColor(214, 39, 40), 1.5, Qt::DashLine);
        const std::vector<calc::ChartPoint> across{{x->min(), *data.target},
                                                   {x->max(), *data.target}};
        attach(chart, makeLine(kTargetSeries, across, pen), x, y);
    }
    if (!data.steps.empty())
        attach(chart,
               makeMarks(kStepsSeries, data.steps, QScatterSeries::MarkerShapeCircle,
                         QColor(127, 127, 127), 8),
               x, y);
    if (data.chord.size() >= 2) {
        QLineSeries* chord = makeLine(kChordSeries, data.chord, QPen(QColor(255, 127, 14), 2));
        chord->setPointsVisible(true); // the two steps the interpolation joins
        attach(chart, chord, x, y);
    }
    if (data.reading)
        attach(chart,
               makeMarks(search ? kReadingSeries : kAnswerSeries, {*data.reading},
                         QScatterSeries::MarkerShapeTriangle, QColor(44, 160, 44), 13),
               x, y);
    if (!data.exact.empty())
        attach(chart,
               makeMarks(kExactSeries, data.exact, QScatterSeries::MarkerShapeStar,
                         QColor(148, 103, 189), 15),
               x, y);
    return chart;
}
