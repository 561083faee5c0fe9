#pragma once

#include "calc/Working.h"
#include "working/WorkingChart.h"
#include "working/WorkingPage.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

// The working of one press as it is copied, printed and handed in, made from its facts
// alone: no window is made or shown. The working window copies, prints and saves what these
// give; the history and the notebook hand in a recorded press the same way.

// The page as copied and printed: its HTML without links, the cash-flow diagram of working
// (where there is one) drawn in under the answer.
QString CopiedHtml(const WorkingPage& page, const calc::Working* working, const QFont& face);

// The same with the chart drawn in below, as a homework hands it in.
QString HandInHtml(const WorkingPage& page, const calc::Working* working, const QFont& face);

// Whether a working draws a chart: it has a result and points to draw.
bool DrawsChart(const calc::Working& working);
// The chart of a working over a span, laid out at layout size and drawn on white into an image
// of pixels.
QImage WorkingChartImage(const calc::Working& working, ChartSpan span, QSize pixels, QSizeF layout);
// The chart as a printed page draws it: three times the size of its layout (device pixel
// ratio 3), so that a page may print it smaller but never below that.
QImage PrintedChartImage(const calc::Working& working);
// The size in CSS pixels a printed chart is laid out at.
QSizeF PrintedChartLayout();
