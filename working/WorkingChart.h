#pragma once

#include "calc/Working.h"

#include <QString>

class QChart;

// The legend names of what a working chart draws.
inline const QString kValueFunctionSeries = QStringLiteral("价值函数");
inline const QString kStepsSeries = QStringLiteral("搜索步");
inline const QString kTargetSeries = QStringLiteral("目标值");
inline const QString kChordSeries = QStringLiteral("插值弦");
inline const QString kReadingSeries = QStringLiteral("插值解");
inline const QString kExactSeries = QStringLiteral("精确解");
inline const QString kAnswerSeries = QStringLiteral("计算结果");

// The chart of one working. For a search: the value function, the search's steps, the
// target as a horizontal line, the chord between the two bracketing steps, the
// interpolated and the exact answers. For a factor or a closed form: the curve with the
// answer marked. Axes are titled from the working's labels; every text uses the
// application's font. The caller owns the chart.
QChart* MakeWorkingChart(const calc::WorkingChart& chart, const QString& title = {});
