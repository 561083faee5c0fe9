#pragma once

#include "working/CashFlowDiagramData.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// Drawing a cash-flow diagram: into any painter (a widget, an image, a PDF page), into an
// image, and as an HTML image embedded in the page.

// Paints the diagram into the rectangle with the painter's device's measure of the font, in
// one colour (black on white for print). A diagram that needs more height than the rectangle
// has, or more width, is drawn smaller to fit, and centred.
void PaintCashFlow(QPainter& painter, const QRectF& rect, const CashFlow& flow, const QFont& font,
                   const QColor& ink = Qt::black);

// The diagram on white in an image of the given size in logical pixels, at the given
// device pixel ratio (2 for a sharp image on a high-density screen or in a document).
QImage CashFlowImage(const CashFlow& flow, const QSize& size, const QFont& font,
                     qreal devicePixelRatio = 1);

// <img src="data:image/png;base64,…" width="…" height="…" alt="现金流量图：…"> for an HTML
// page: the image drawn at twice the size for sharpness, shown at the given size; a height of
// 0 or less takes the height the diagram needs at that width. The alt text is the diagram's
// one-line description.
QString CashFlowImageTag(const CashFlow& flow, QSize size, const QFont& font);
