#pragma once

#include <QColor>
#include <QProxyStyle>
#include <QRect>

class QGroupBox;

// The desktop style with group frames drawn as classic frames: an etched border along the
// frame's whole rectangle whose top line runs through the middle of the caption, and the
// caption a little in from the left edge, breaking the line behind it. Controls placed at
// fixed positions inside a frame then stay clear of its border.
// A text field marked as doubtful (kDoubtProperty) has an amber band along its edge, drawn
// over the field's own frame: it neither moves nor resizes anything. With the focus the
// band is narrower and the outline keeps showing the focus.
class ClassicStyle : public QProxyStyle {
  public:
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
};

// The colour of the band around a doubtful field, and its width in logical pixels (without
// the focus).
QColor DoubtFrameColor();
inline constexpr int kDoubtFrameWidth = 2;

// The rectangle whose outline is the border of a frame as its style draws it, in the frame's
// own coordinates.
QRect FrameBorderRect(const QGroupBox* frame);

// The rectangle of a frame's caption as its style draws it, in the frame's own coordinates.
QRect FrameCaptionRect(const QGroupBox* frame);
