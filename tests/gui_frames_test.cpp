// Every frame is drawn as a classic frame, and no control placed in it crosses its border.
#include "app/ClassicStyle.h"
#include "tests/support/WindowDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The etched border is two pixels wide along the outline of the frame's border rectangle.
constexpr int kBorderWidth = 2;

// The controls placed in a frame, those of its borderless panels included, but not those
// of a frame inside it, which has a border of its own.
QList<QWidget*> controlsOf(QGroupBox* frame) {
    QList<QWidget*> controls;
    for (QWidget* widget : frame->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue; // parts of a control, such as a list's drop-down
        QWidget* owner = widget->parentWidget();
        while (owner != frame && !qobject_cast<QGroupBox*>(owner))
            owner = owner->parentWidget();
        if (owner != frame)
            continue;
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QLabel*>(widget) || qobject_cast<QComboBox*>(widget))
            controls << widget;
    }
    return controls;
}

std::string describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

TEST(Frames, TheWindowDrawsItsFramesInTheClassicStyle) {
    WindowDriver ui;
    const auto frames = ui.window().findChildren<QGroupBox*>();
    ASSERT_EQ(frames.size(), 9); // eight calculator frames and the notes
    for (QGroupBox* frame : frames)
        EXPECT_NE(dynamic_cast<const ClassicStyle*>(frame->style()), nullptr)
            << frame->objectName().toStdString();
}

TEST(Frames, TheTopLineRunsThroughTheMiddleOfTheCaptionStartingInFromTheEdge) {
    WindowDriver ui;
    for (QGroupBox* frame : ui.window().findChildren<QGroupBox*>()) {
        SCOPED_TRACE(frame->objectName().toStdString());
        const QRect border = FrameBorderRect(frame);
        const QRect caption = FrameCaptionRect(frame);
        EXPECT_EQ(border.left(), 0);
        EXPECT_EQ(border.right(), frame->width() - 1);
        EXPECT_EQ(border.bottom(), frame->height() - 1);
        ASSERT_FALSE(caption.isEmpty());
        EXPECT_GT(caption.left(), border.left() + kBorderWidth);
        EXPECT_LE(std::abs(border.top() - caption.center().y()), 1)
            << "border " << describe(border) << ", caption " << describe(caption);
    }
}

// The border is drawn where the style says it runs: the dark line along the outline of the
// border rectangle, broken behind the caption.
TEST(Frames, TheBorderIsDrawnWhereTheStyleSaysItRuns) {
    WindowDriver ui;
    for (QGroupBox* frame : ui.window().findChildren<QGroupBox*>()) {
        SCOPED_TRACE(frame->objectName().toStdString());
        const QRect border = FrameBorderRect(frame);
        const QRect caption = FrameCaptionRect(frame);
        const QImage image = frame->grab().toImage();
        const QRgb dark = frame->palette().color(QPalette::Dark).rgb();
        const int middleY = (border.top() + border.bottom()) / 2;
        const struct {
            const char* where;
            QPoint at;
            bool line;
        } points[] = {
            {"top line, right of the caption", {caption.right() + 4, border.top()}, true},
            {"top line, left of the caption", {border.left() + 2, border.top()}, true},
            {"left line", {border.left(), middleY}, true},
            {"right line", {border.right() - 1, middleY}, true},
            {"bottom line", {border.center().x(), border.bottom() - 1}, true},
            {"gap before the caption text", {caption.left() + 1, border.top()}, false},
            {"below the top line", {caption.right() + 4, border.top() + 3}, false},
        };
        const qreal scale = image.devicePixelRatio();
        for (const auto& p : points)
            EXPECT_EQ(image.pixel((QPointF(p.at) * scale).toPoint()) == dark, p.line)
                << p.where << " at " << p.at.x() << "," << p.at.y();
    }
}

TEST(Frames, NoControlCrossesTheBorderOfItsFrame) {
    WindowDriver ui;
    int checked = 0;
    for (QGroupBox* frame : ui.window().findChildren<QGroupBox*>()) {
        const QRect border = FrameBorderRect(frame);
        const QRect inside =
            border.adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
        for (QWidget* control : controlsOf(frame)) {
            const QRect placed(control->mapTo(frame, QPoint(0, 0)), control->size());
            ++checked;
            EXPECT_TRUE(inside.contains(placed))
                << frame->objectName().toStdString() << ": " << control->objectName().toStdString()
                << " " << describe(placed) << " crosses the border " << describe(border);
        }
    }
    EXPECT_GE(checked, 80);
}

} // namespace
