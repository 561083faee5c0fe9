#pragma once

#include "calc/Working.h"

#include <QString>

class QChart;

// The legend names of what a working chart draws.
inline const QString kValueFunctionSeries = QStringLiteral("价值函数");
inline const QString kFactorCurveSeries = QStringLiteral("系数曲线");
inline const QString kStepsSeries = QStringLiteral("搜索步");
inline const QString kTargetSeries = QStringLiteral("目标值");
inline const QString kChordSeries = QStringLiteral("插值弦");
inline const QString kReadingSeries = QStringLiteral("插值解");
inline const QString kExactSeries = QStringLiteral("精确解");
inline const QString kAnswerSeries = QStringLiteral("计算结果");

// What the axes of a working chart span.
enum class ChartSpan {
    // A search's answer: the chord's two steps, the target, the interpolated and the exact
    // answers, with some room around them. A chart without a chord shows its whole curve.
    Answer,
    // Everything drawn: the whole curve and every step too.
    WholeCurve,
};

// Whether the chart holds any point to draw.
bool HasChartPoints(const calc::ChartData& chart);
// Whether the answer's span is narrower than the whole curve's, so that widening it
// shows more.
bool AnswerSpanIsNarrower(const calc::ChartData& chart);

// The chart of one working. For a search: the value function, the search's steps, the
// target as a horizontal line, the chord between the two bracketing steps, the
// interpolated and the exact answers. For a factor: the factor's curve with the answer
// marked; for a closed form with a target: the value over the periods, the target and the
// answer. Axes are titled as given and labelled in plain decimals: values
// from a million up, or below a thousandth, in a power of ten named in the axis title
// ("×10⁶"). Every text uses the application's font. The caller owns the chart.
QChart* MakeWorkingChart(const calc::ChartData& chart, const QString& xTitle, const QString& yTitle,
                         const QString& title = {}, ChartSpan span = ChartSpan::Answer);
