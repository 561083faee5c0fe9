/*
 * Paints the layout that LayOutCashFlow computes. PaintCashFlow lays the diagram out at the
 * rectangle's width, scales it down if it is too big, and centres it. DrawLayout then paints the
 * axis, ticks, elision marks, arrows, labels and notes in layout coordinates. CashFlowImage paints
 * through PaintCashFlow onto a white image. CashFlowImageTag turns that image into a base64 PNG
 * inside an HTML img tag, with the diagram's one-line description as its alt text.
 */
#include "working/CashFlowDiagramDrawing.h"

#include "working/CashFlowDiagramDescription.h"
#include "working/CashFlowDiagramLayout.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

// A shaft from one point towards another, ending in a filled head at the second.
void DrawArrow(QPainter& painter, const QPointF& from, const QPointF& to,
               const CashFlowLayout& layout, Qt::PenStyle shaftStyle) {
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    // A zero-length arrow has no direction, so it is skipped rather than divided by zero.
    if (length <= 0)
        return;
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    // The head is never longer than the arrow itself, so a very short arrow is all head and its
    // neck sits at its base.
    const QPointF neck = to - unit * std::min(layout.headLength, length);
    QPen pen = painter.pen();
    // Only the shaft takes the given style (dashed for an unknown). The pen is then set back to
    // solid, so the head and anything drawn after it are not dashed.
    pen.setStyle(shaftStyle);
    painter.setPen(pen);
    painter.drawLine(from, neck);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(neck + across * layout.headHalfWidth);
    head.lineTo(neck - across * layout.headHalfWidth);
    head.closeSubpath();
    painter.fillPath(head, pen.color());
}

void DrawText(QPainter& painter, const QRectF& rect, const QString& text) {
    // TextDontClip keeps text whole even when its rectangle was measured exactly to the text's
    // width.
    painter.drawText(rect, Qt::AlignCenter | Qt::TextDontClip, text);
}

void DrawLayout(QPainter& painter, const CashFlowLayout& layout, const QFont& font,
                const QColor& ink) {
    QPen pen(ink, layout.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setFont(font);
    const qreal y = layout.axisY;
    DrawArrow(painter, QPointF(layout.axisStart, y), QPointF(layout.axisEnd, y), layout,
              Qt::SolidLine);
    for (const CashFlowTickPlace& tick : layout.ticks) {
        painter.drawLine(QPointF(tick.x, y - layout.tickReach),
                         QPointF(tick.x, y + layout.tickReach));
        DrawText(painter, tick.textRect, tick.text);
    }
    // Each elision always has its own "…" under the axis. The marks above and below stay null
    // unless an arrow falls in the left-out periods on that side.
    for (const CashFlowElisionPlace& elision : layout.elisions)
        for (const QRectF& rect : {elision.textRect, elision.hiddenAbove, elision.hiddenBelow})
            if (!rect.isNull())
                DrawText(painter, rect, QStringLiteral("…"));

    const QFont unknownFont = CashFlowUnknownFont(font);
    for (const CashFlowArrowPlace& arrow : layout.arrows) {
        DrawArrow(painter, arrow.base, arrow.tip, layout,
                  arrow.unknown ? Qt::DashLine : Qt::SolidLine);
        if (arrow.ledToLabel) {
            // The leader runs from the tip to the label's nearer edge: the bottom of a label above
            // an up arrow, the top of one below a down arrow.
            const qreal edge =
                arrow.direction > 0 ? arrow.labelRect.bottom() : arrow.labelRect.top();
            painter.setPen(QPen(ink, layout.lineWidth, Qt::DotLine));
            painter.drawLine(arrow.tip, QPointF(arrow.tip.x(), edge));
            // The axis pen is restored after the dotted leader.
            painter.setPen(pen);
        }
        painter.setFont(arrow.unknown ? unknownFont : font);
        DrawText(painter, arrow.labelRect, arrow.label);
    }
    // Notes are drawn in the bold font, the same font their widths were measured in.
    painter.setFont(unknownFont);
    for (const CashFlowNotePlace& note : layout.notes)
        painter.drawText(note.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, note.text);
}

} // namespace

void PaintCashFlow(QPainter& painter, const QRectF& rect, const CashFlow& flow, const QFont& font,
                   const QColor& ink) {
    if (rect.isEmpty())
        return;
    const QPaintDevice* device = painter.device();
    CashFlowLayout layout = LayOutCashFlow(flow, rect.width(), font, device);
    qreal scale =
        std::min(rect.width() / layout.size.width(), rect.height() / layout.size.height());
    // For example, a 400×200 rectangle with a 400×300 layout gives a scale of 2/3. The layout is
    // redone at width 600, and its new size sets the final scale.
    if (scale < 1) {
        // Drawn smaller: laid out once more in the width it will then have, so that it still
        // fills the rectangle's width where it can.
        layout = LayOutCashFlow(flow, rect.width() / scale, font, device);
        // Capped at 1 so a re-laid diagram is never drawn larger than its layout.
        scale = std::min(
            {1.0, rect.width() / layout.size.width(), rect.height() / layout.size.height()});
    }
    const QSizeF drawn = layout.size * scale;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Offsets that centre the scaled drawing in the rectangle.
    painter.translate(rect.left() + (rect.width() - drawn.width()) / 2,
                      rect.top() + (rect.height() - drawn.height()) / 2);
    painter.scale(scale, scale);
    DrawLayout(painter, layout, font, ink);
    painter.restore();
}

QImage CashFlowImage(const CashFlow& flow, const QSize& size, const QFont& font,
                     qreal devicePixelRatio) {
    // Allocated in device pixels; with the ratio set, the painter works in the logical size.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintCashFlow(painter, QRectF(QPointF(), QSizeF(size)), flow, font);
    return image;
}

QString CashFlowImageTag(const CashFlow& flow, QSize size, const QFont& font) {
    // A 1×1 image of the same format stands in for the final one, so its font metrics match those
    // the image is painted with.
    if (size.height() <= 0) {
        // Measured as the image will measure it.
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        size.setHeight(static_cast<int>(
            std::ceil(LayOutCashFlow(flow, size.width(), font, &probe).size.height())));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Rendered at twice the resolution while the tag's width and height keep it at the logical
    // size.
    CashFlowImage(flow, size, font, 2).save(&buffer, "PNG");
    const QString alt = QStringLiteral("现金流量图：") + CashFlowDescription(flow);
    // The alt text is HTML-escaped, so quotes or angle brackets in labels cannot break the
    // attribute.
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\" "
                          "alt=\"%4\">")
        .arg(QString::fromLatin1(png.toBase64()), QString::number(size.width()),
             QString::number(size.height()), alt.toHtmlEscaped());
}
