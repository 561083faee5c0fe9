/*
 * Drives the main window through WindowDriver and checks the shell around the pages. It checks a
 * fixed-size window with only a close button that opens on tab 0 and a strip of four tabs. The
 * selected page alone sits at x 14 and is enabled, while the others stay visible but disabled at x
 * -1333. It also checks that field texts survive leaving a page, that Enter in a field and Escape
 * anywhere press nothing, and that a rejected press shows one plain box. Each test builds its own
 * WindowDriver, so no state passes between tests.
 */
#include "names/CoefficientPageNames.h"
#include "names/MainWindowNames.h"
#include "names/PeriodPageNames.h"
#include "names/RatePageNames.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/WindowDriver.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Only the page of the selected tab stands in view, at left 210 twips, and is enabled.
void expectPageInView(WindowDriver& ui, int selected) {
    EXPECT_EQ(ui.tabBar()->currentIndex(), selected);
    for (int i = 0; i < 4; ++i) {
        QWidget* page = ui.find(main_window::kPages[i]);
        ASSERT_NE(page, nullptr);
        // Pages not selected are moved off the left edge and disabled rather than hidden, which is
        // why isVisible stays true for all four; 14 pixels is the 210 twips of the comment above
        // at 15 twips a pixel, the same ratio that turns 735 twips into 49. For selected 2, page 2
        // sits at (14, 32) and pages 0, 1 and 3 at (-1333, 32).
        EXPECT_EQ(page->pos(), QPoint(i == selected ? 14 : -1333, 32)) << i;
        EXPECT_EQ(page->isEnabled(), i == selected) << i;
        EXPECT_EQ(page->size(), QSize(401, 265));
        EXPECT_TRUE(page->isVisible());
    }
}

TEST(Shell, StartsOnTheTitlePageInAFixedWindow) {
    WindowDriver ui;
    MainWindow& window = ui.window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvanta"));
    EXPECT_EQ(window.size(), QSize(434, 313));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    QTabBar* tabs = ui.tabBar();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("封   面"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("常用系数"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("求 利 率"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("求 期 间"));
    // The strip and the title label have separate fonts, checked by exact point size, 9 and 21.75.
    EXPECT_EQ(tabs->font().pointSizeF(), 9.0);
    expectPageInView(ui, 0);

    auto* title = ui.find<QLabel>(title_page::kTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font().pointSizeF(), 21.75);
}

TEST(Shell, ChoosingATabBringsItsPageIntoView) {
    WindowDriver ui;
    // Tab 3 is chosen twice in a row, so choosing the tab already selected must leave the same
    // layout, and the run ends back on the title page.
    for (int tab : {2, 1, 3, 3, 0}) {
        ui.chooseTab(tab);
        expectPageInView(ui, tab);
    }
}

TEST(Shell, TabKeyStaysOnTheTabStripWhileTheTitlePageShows) {
    WindowDriver ui;
    ui.focusTabStrip();
    // Each of three Tab presses must leave the focus on the strip rather than moving it into the
    // title page.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(ui.focused(), main_window::kTabStrip);
    }
}

TEST(Shell, PagesKeepTheirTextsAndEnterInAFieldOrEscapePressNothing) {
    WindowDriver ui;
    ui.chooseTab(1);
    ui.type(single_sum_factors::kRate, QStringLiteral("10"));
    ui.type(single_sum_factors::kPeriods, QStringLiteral("10"));
    // Leaving for tab 3 and coming back checks that the factor page's typed values are not cleared
    // on a switch.
    ui.chooseTab(3);
    ui.chooseTab(1);
    EXPECT_EQ(ui.text(single_sum_factors::kRate), QStringLiteral("10"));
    EXPECT_EQ(ui.text(single_sum_factors::kPeriods), QStringLiteral("10"));

    // Enter in a field presses no button, and Escape presses none wherever the focus is
    // (Return or Enter on a focused button presses it: see the keys test).
    ModalAnswerer answerer;
    for (const char* name : {single_sum_factors::kPeriods, single_sum_factors::kFutureFactor,
                             single_sum_factors::kReset}) {
        QWidget* control = ui.find(QString::fromLatin1(name));
        control->setFocus();
        const bool field = qobject_cast<QLineEdit*>(control) != nullptr;
        // Return and Enter go only to a QLineEdit, because on a focused button they would press
        // it; Escape is sent to every control in the list.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            if (field || key == Qt::Key_Escape)
                QTest::keyClick(control, key);
    }
    // An empty factor result and an unchanged rate show that neither compute nor reset ran, and an
    // empty answerer list shows that no modal box opened.
    EXPECT_EQ(ui.text(single_sum_factors::kFactor), QString());
    EXPECT_EQ(ui.text(single_sum_factors::kRate), QStringLiteral("10"));
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_TRUE(ui.window().isVisible());
}

// The retry message of a rejected press: a plain box with only an OK button.
TEST(Shell, RetryMessageIsAPlainModalBox) {
    WindowDriver ui;
    ui.chooseTab(2);
    // With nothing typed on tab 2, the compute press is rejected and must raise exactly one box,
    // which the driver records instead of leaving it open.
    const std::vector<SeenBox> boxes = ui.click(single_sum_rate::kCompute);
    ASSERT_EQ(boxes.size(), 1u);
    const SeenBox& box = boxes.front();
    EXPECT_EQ(box.kind, QStringLiteral("message"));
    EXPECT_EQ(box.text, kRetryMessage);
    EXPECT_EQ(box.title, QString());
    EXPECT_FALSE(box.hasIcon);
    EXPECT_EQ(box.buttonCount, 1);
}

} // namespace
