#include "app/ClassicStyle.h"

#include "common/widgets/DoubtMark.h"

#include <QGroupBox>
#include <QPainter>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace {

// How far the caption stands in from the frame's left edge, and the blank left in the
// border line on either side of it.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionGap = 2;

QStyleOptionGroupBox frameOption(const QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!frame->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    if (frame->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return option;
}

// A plain, uncheckable frame: the only kind this style draws itself.
const QStyleOptionGroupBox* plainFrame(QStyle::ComplexControl control,
                                       const QStyleOptionComplex* option) {
    if (control != QStyle::CC_GroupBox)
        return nullptr;
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!box || (box->subControls & QStyle::SC_GroupBoxCheckBox))
        return nullptr;
    return box;
}

} // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QColor DoubtFrameColor() {
    return QColor(0xE0, 0x8A, 0x00); // amber, dark enough to stand out on white
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_PanelLineEdit || DoubtOf(widget).isEmpty())
        return;
    // A band along the edge, in whole logical pixels so that it is crisp at any scale, over
    // the field's outline; with the focus the outline stays, showing it, and the band runs
    // just inside. The field's text comes afterwards, inside its margins.
    const bool focused = option->state & State_HasFocus;
    const QRect outer = focused ? option->rect.adjusted(1, 1, -1, -1) : option->rect;
    const int width = focused ? kDoubtFrameWidth - 1 : kDoubtFrameWidth;
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter->save();
    painter->setClipRegion(QRegion(outer).subtracted(QRegion(inner)), Qt::IntersectClip);
    painter->fillRect(outer, DoubtFrameColor());
    painter->restore();
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
    const QStyleOptionGroupBox* box = plainFrame(control, option);
    if (!box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const QRect whole = box->rect;
    const int captionHeight = box->fontMetrics.height();
    const QRect caption(whole.left() + kCaptionIndent, whole.top(),
                        box->fontMetrics.horizontalAdvance(box->text) + 2 * kCaptionGap,
                        captionHeight);
    // The top line runs through the middle of the caption, or along the top without one.
    const int top = box->text.isEmpty() ? whole.top() : whole.top() + captionHeight / 2;
    const QRect border(whole.left(), top, whole.width(), whole.bottom() - top + 1);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return border;
    case SC_GroupBoxLabel:
        return box->text.isEmpty() ? QRect() : caption;
    case SC_GroupBoxContents:
        return QRect(QPoint(whole.left() + 2, box->text.isEmpty() ? top + 2 : caption.bottom() + 1),
                     whole.bottomRight() - QPoint(2, 2));
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const QStyleOptionGroupBox* box = plainFrame(control, option);
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect border = subControlRect(control, option, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);

    painter->save();
    // The line is broken behind the caption.
    QRegion lines(box->rect);
    if (!caption.isEmpty())
        lines -= QRegion(caption);
    painter->setClipRegion(lines);
    painter->setPen(box->palette.color(QPalette::Dark));
    painter->drawRect(border.adjusted(0, 0, -2, -2));
    painter->setPen(box->palette.color(QPalette::Light));
    painter->drawRect(border.adjusted(1, 1, -1, -1));
    painter->restore();

    if (!caption.isEmpty())
        drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
}

QRect FrameBorderRect(const QGroupBox* frame) {
    const QStyleOptionGroupBox option = frameOption(frame);
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame,
                                          frame);
}

QRect FrameCaptionRect(const QGroupBox* frame) {
    const QStyleOptionGroupBox option = frameOption(frame);
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          frame);
}
