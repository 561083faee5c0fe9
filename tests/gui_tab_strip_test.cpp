/*
 * Checks the tab strip as one focusable control that lies behind its four pages, and checks that
 * Ctrl key chords typed in a page field switch tabs as a click would. After each chord only the
 * chosen page may be enabled. The chord cases run as a parameterized suite named by each TabKey's
 * name, including a wrap-around at each end.
 */
#include "names/CoefficientPageNames.h"
#include "names/MainWindowNames.h"
#include "names/PeriodPageNames.h"
#include "tests/support/WindowDriver.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int currentTab(WindowDriver& ui) {
    return ui.find<QTabBar>(main_window::kTabStrip)->currentIndex();
}

TEST(TabControl, IsOneControlWithThePagesInFront) {
    WindowDriver ui;
    QWidget* strip = ui.find(main_window::kTabStrip);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->focusPolicy() & Qt::TabFocus);
    // Raising a widget moves it to the end of its parent's children, so this list runs from back
    // to front.
    const QObjectList& stack = ui.window().children();
    for (int i = 0; i < 4; ++i) {
        QWidget* page = ui.find(main_window::kPages[i]);
        ASSERT_NE(page, nullptr);
        // Later siblings stand in front.
        EXPECT_GT(stack.indexOf(page), stack.indexOf(strip)) << i;
    }
}

struct TabKey {
    const char* name;
    // PrintTo lets gtest show a failing case by its name instead of dumping the struct's bytes.
    friend void PrintTo(const TabKey& key, std::ostream* os) { *os << key.name; }
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int from;
    int to;
};

class TabKeys : public testing::TestWithParam<TabKey> {};

TEST_P(TabKeys, SwitchTabsFromAFieldAsAClickWould) {
    const TabKey& c = GetParam();
    WindowDriver ui;
    ui.chooseTab(c.from);
    // Page 3 has its own future-value field; every other start uses the factor page's rate field.
    QLineEdit* field =
        ui.field(c.from == 3 ? single_sum_periods::kFutureValue : single_sum_factors::kRate);
    field->setFocus();
    // If nothing holds focus, as when the field's page is disabled because tab 0 is selected, the
    // chord is sent to the window instead.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &ui.window(), c.key,
                    c.modifiers);
    EXPECT_EQ(currentTab(ui), c.to);
    // The enabled flags must follow the new index just as they do after a click.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ui.find(main_window::kPages[i])->isEnabled(), i == c.to) << i;
}

// From tab 3 Ctrl+Tab wraps to 0, and from tab 0 Ctrl+PageUp wraps to 3. The lambda turns each
// case's name into the test's suffix, such as CtrlTab.
INSTANTIATE_TEST_SUITE_P(
    Window, TabKeys,
    testing::Values(TabKey{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, 1, 2},
                    TabKey{"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, 1, 2},
                    TabKey{"CtrlShiftTab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
                           1, 0},
                    TabKey{"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, 1, 0},
                    TabKey{"CtrlTabWrapsToTheFirst", Qt::Key_Tab, Qt::ControlModifier, 3, 0},
                    TabKey{"CtrlPageUpWrapsToTheLast", Qt::Key_PageUp, Qt::ControlModifier, 0, 3}),
    [](const testing::TestParamInfo<TabKey>& info) { return std::string(info.param.name); });
} // namespace
