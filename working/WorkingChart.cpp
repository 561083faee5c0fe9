#include "working/WorkingChart.h"

#include "common/NumberText.h"

#include <QApplication>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

bool finite(const calc::ChartPoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// The span the axes must show.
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
    void add(const std::vector<calc::ChartPoint>& points) {
        for (const calc::ChartPoint& point : points)
            add(point);
    }
    void addY(double y) {
        if (!std::isfinite(y))
            return;
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    bool empty() const { return minX > maxX; }
    bool holds(const Bounds& other) const {
        return minX <= other.minX && other.maxX <= maxX && minY <= other.minY && other.maxY <= maxY;
    }
};

// The answer of a search and what it was read from: the chord, the target, the reading and
// the exact solutions. Empty where there is no chord.
Bounds AnswerBounds(const calc::ChartData& data) {
    Bounds bounds;
    if (data.chord.size() != 2)
        return bounds;
    bounds.add(data.chord);
    if (data.reading)
        bounds.add(*data.reading);
    bounds.add(data.exact);
    if (data.target)
        bounds.addY(*data.target);
    return bounds;
}

Bounds WholeBounds(const calc::ChartData& data) {
    Bounds bounds;
    for (const auto* points : {&data.curve, &data.steps, &data.chord, &data.exact})
        bounds.add(*points);
    if (data.reading)
        bounds.add(*data.reading);
    if (data.target)
        bounds.addY(*data.target);
    return bounds;
}

// A range with some room on either side, never empty, so that a single point still shows.
// Rates, periods and sums that start at 0 or above keep their axis from going negative.
std::pair<double, double> Padded(double low, double high, double share) {
    if (!(low <= high))
        return {0.0, 1.0};
    double pad = (high - low) * share;
    if (pad == 0.0)
        pad = low == 0.0 ? 1.0 : std::abs(low) * 0.1;
    return {low >= 0.0 ? std::max(0.0, low - pad) : low - pad, high + pad};
}

// The power of ten an axis counts in: 1 for values a student reads as they are, otherwise
// the power of the largest value's leading digit.
int UnitExponent(double low, double high) {
    const double largest = std::max(std::abs(low), std::abs(high));
    if (!std::isfinite(largest) || largest == 0.0 || (largest >= 1e-3 && largest < 1e6))
        return 0;
    return static_cast<int>(std::floor(std::log10(largest)));
}

// The decimals that tell the ticks apart: those of the spacing between them.
int TickDecimals(const QValueAxis* axis) {
    const int gaps = std::max(1, axis->tickCount() - 1);
    const double spacing = (axis->max() - axis->min()) / gaps;
    int decimals = 0;
    for (double scaled = spacing; decimals < 12; ++decimals, scaled *= 10.0)
        if (std::abs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, std::abs(scaled)))
            break;
    return decimals;
}

QFont scaledFont(qreal factor, bool bold = false) {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

// An axis over low … high with room around it, in its unit; returns the unit's size, by
// which every value drawn against the axis is divided.
double setUpAxis(QValueAxis* axis, const QString& title, double low, double high, double pad) {
    const auto [from, to] = Padded(low, high, pad);
    const int exponent = UnitExponent(from, to);
    const double unit = std::pow(10.0, exponent);
    QString text = title;
    if (exponent != 0)
        text += QStringLiteral("（×10%1）").arg(PowerOfTenText(exponent));
    axis->setTitleText(text);
    axis->setTitleFont(scaledFont(1.0));
    axis->setLabelsFont(scaledFont(0.9));
    axis->setTickCount(6);
    axis->setRange(from / unit, to / unit);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(TickDecimals(axis)));
    return unit;
}

// The chart's axes and the units of their values.
struct Axes {
    QValueAxis* x;
    QValueAxis* y;
    double xUnit = 1.0;
    double yUnit = 1.0;

    QPointF at(const calc::ChartPoint& point) const { return {point.x / xUnit, point.y / yUnit}; }
};

// Both axes over the span, with room around it.
void setUpAxes(const calc::ChartData& data, const QString& xTitle, const QString& yTitle,
               ChartSpan span, Axes& axes) {
    const Bounds answer = AnswerBounds(data);
    const bool wide = span == ChartSpan::WholeCurve || answer.empty();
    const Bounds bounds = wide ? WholeBounds(data) : answer;
    // The answer's span is small beside the curve: more room around it keeps it readable.
    const double pad = wide ? 0.05 : 0.1;
    axes.xUnit = setUpAxis(axes.x, xTitle, bounds.minX, bounds.maxX, pad);
    axes.yUnit = setUpAxis(axes.y, yTitle, bounds.minY, bounds.maxY, pad);
}

QLineSeries* makeLine(const QString& name, const std::vector<calc::ChartPoint>& points,
                      const QPen& pen, const Axes& axes) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(pen);
    for (const calc::ChartPoint& point : points)
        if (finite(point))
            series->append(axes.at(point));
    return series;
}

QScatterSeries* makeMarks(const QString& name, const std::vector<calc::ChartPoint>& points,
                          QScatterSeries::MarkerShape shape, const QColor& color, qreal size,
                          const Axes& axes) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    series->setColor(color);
    series->setBorderColor(color.darker(140));
    for (const calc::ChartPoint& point : points)
        if (finite(point))
            series->append(axes.at(point));
    return series;
}

void attach(QChart* chart, QAbstractSeries* series, const Axes& axes) {
    chart->addSeries(series);
    series->attachAxis(axes.x);
    series->attachAxis(axes.y);
}

} // namespace

bool HasChartPoints(const calc::ChartData& chart) {
    return !WholeBounds(chart).empty();
}

bool AnswerSpanIsNarrower(const calc::ChartData& chart) {
    if (AnswerBounds(chart).empty())
        return false;
    // Compared as drawn: rounded out to whole ticks, the two spans may be the same.
    const auto drawn = [&chart](ChartSpan span) {
        QValueAxis x, y;
        Axes axes{&x, &y};
        setUpAxes(chart, QString(), QString(), span, axes);
        return std::array{x.min(), x.max(), y.min(), y.max()};
    };
    return drawn(ChartSpan::Answer) != drawn(ChartSpan::WholeCurve);
}

QChart* MakeWorkingChart(const calc::ChartData& data, const QString& xTitle, const QString& yTitle,
                         const QString& title, ChartSpan span) {
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight); // before the fonts: a theme resets them
    chart->setTitle(title);
    chart->setTitleFont(scaledFont(1.1, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(scaledFont(0.9));
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));

    if (!HasChartPoints(data))
        return chart; // nothing to draw: a press that ended before any value was found
    Axes axes{new QValueAxis, new QValueAxis};
    setUpAxes(data, xTitle, yTitle, span, axes);
    chart->addAxis(axes.x, Qt::AlignBottom);
    chart->addAxis(axes.y, Qt::AlignLeft);

    const bool search = !data.steps.empty() || data.chord.size() == 2;
    // A factor's curve is the factor over the periods; the others are a value's.
    const QString curveName = search || data.target ? kValueFunctionSeries : kFactorCurveSeries;
    if (!data.curve.empty())
        attach(chart, makeLine(curveName, data.curve, QPen(QColor(31, 119, 180), 2), axes), axes);
    if (data.target) {
        QPen pen(QColor(214, 39, 40), 1.5, Qt::DashLine);
        const double xMin = axes.x->min() * axes.xUnit, xMax = axes.x->max() * axes.xUnit;
        attach(chart,
               makeLine(kTargetSeries, {{xMin, *data.target}, {xMax, *data.target}}, pen, axes),
               axes);
    }
    if (!data.steps.empty())
        attach(chart,
               makeMarks(kStepsSeries, data.steps, QScatterSeries::MarkerShapeCircle,
                         QColor(127, 127, 127), 8, axes),
               axes);
    if (data.chord.size() >= 2) {
        QLineSeries* chord =
            makeLine(kChordSeries, data.chord, QPen(QColor(255, 127, 14), 2), axes);
        chord->setPointsVisible(true); // the two steps the interpolation joins
        attach(chart, chord, axes);
    }
    if (data.reading)
        attach(chart,
               makeMarks(search ? kReadingSeries : kAnswerSeries, {*data.reading},
                         QScatterSeries::MarkerShapeTriangle, QColor(44, 160, 44), 13, axes),
               axes);
    if (!data.exact.empty())
        attach(chart,
               makeMarks(kExactSeries, data.exact, QScatterSeries::MarkerShapeStar,
                         QColor(148, 103, 189), 15, axes),
               axes);
    return chart;
}
