// The cash-flow diagram on screen: found by its object name, heard by a screen reader,
// following its parent's width.
#include "tests/cashflow_cases.h"
#include "tests/support/PrintQString.h"
#include "working/CashFlowDiagram.h"

#include <QAccessible>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace cashflow_cases;

// A parent window holding the diagram in a layout, shown offscreen.
struct Fixture {
    // The layout reparents the diagram to the window, so destroying the window also destroys the
    // diagram. The raw pointer only gives access.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    CashFlowDiagram* diagram = new CashFlowDiagram;

    Fixture() {
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(diagram);
        layout->addStretch();
        window->resize(600, 400);
        window->show();
        // Waits for the window to be exposed, so that sizes and grab reflect a real layout pass.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

TEST(CashFlowWidget, IsFoundByNameAndHeardByAScreenReader) {
    Fixture f;
    f.diagram->setCashFlow(EqualSeriesFromPresentValue());
    // The diagram must carry the object name "CashFlowDiagram" for findChild to return it.
    EXPECT_EQ(f.window->findChild<CashFlowDiagram*>("CashFlowDiagram"), f.diagram);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.diagram);
    ASSERT_NE(accessible, nullptr);
    // The accessible name stays fixed. The description is the one-line text and must change after
    // setCashFlow with the same interface.
    EXPECT_EQ(accessible->text(QAccessible::Name), "现金流量图");
    EXPECT_EQ(
        accessible->text(QAccessible::Description),
        "时间轴 0 至 360 期；第 0 期向上 80000（PV）；第 1 至 360 期每期向下 600（A）；未知 i "
        "= ?");
    f.diagram->setCashFlow(FuturePerPresentFactor());
    EXPECT_EQ(accessible->text(QAccessible::Description),
              "时间轴 0 至 10 期；第 0 期向下 1；第 10 期向上 (F/P, i, n)");
}

TEST(CashFlowWidget, FollowsItsParentsWidthAndDrawsTheDiagram) {
    Fixture f;
    f.diagram->setCashFlow(EqualSeriesFromFutureValue());
    for (const int width : {600, 900, 420}) {
        SCOPED_TRACE(width);
        f.window->resize(width, 400);
        // Lets the layout apply the new size before the widths are compared.
        QApplication::processEvents();
        const int margins = f.window->layout()->contentsMargins().left() +
                            f.window->layout()->contentsMargins().right();
        // The diagram fills the width inside the layout's margins, and its height follows
        // heightForWidth.
        EXPECT_EQ(f.diagram->width(), width - margins);
        EXPECT_EQ(f.diagram->height(), f.diagram->heightForWidth(f.diagram->width()));
        const QImage shown = f.diagram->grab().toImage();
        int inked = 0;
        // The top-left pixel is taken as the background, and every other colour counts as ink.
        const QRgb background = shown.pixel(0, 0);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                inked += shown.pixel(x, y) != background;
        EXPECT_GT(inked, 1000);
    }
}

} // namespace
