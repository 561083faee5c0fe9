/*
 * Checks the main window by raw object names. It covers the tab strip's fixed rect, tab index and
 * place behind its pages, and Ctrl chords that switch tabs from a field. It covers the accessible
 * names of the eight result fields and the descriptions every other named field must carry, plus
 * the continuous-rate field's tooltip. Its last namespace computes on the single-sum rate page and
 * the rate-conversion page and checks that each result is shown from its first character, heads
 * its tooltip and is selected whole by a double-click.
 */
#include "tests/support/WindowDriver.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int currentTab(WindowDriver& ui) {
    return ui.find<QTabBar>(QStringLiteral("TabStrip1"))->currentIndex();
}

TEST(TabControl, IsOneControlAtItsPlaceWithThePagesInFront) {
    WindowDriver ui;
    QWidget* strip = ui.find(QStringLiteral("TabStrip1"));
    ASSERT_NE(strip, nullptr);
    // The strip's rect is pinned to the pixel, and its dynamic tabIndex property must read 0.
    EXPECT_EQ(strip->geometry(), QRect(8, 8, 417, 297));
    EXPECT_EQ(strip->property("tabIndex").toInt(), 0);
    EXPECT_TRUE(strip->focusPolicy() & Qt::TabFocus);
    const QObjectList& stack = ui.window().children();
    for (int i = 0; i < 4; ++i) {
        // The argument fills in the page index, giving Pic(0) through Pic(3).
        QWidget* page = ui.find(QStringLiteral("Pic(%1)").arg(i));
        ASSERT_NE(page, nullptr);
        // Later siblings stand in front.
        EXPECT_GT(stack.indexOf(page), stack.indexOf(strip)) << i;
    }
}

struct TabKey {
    const char* name;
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
    QLineEdit* field =
        ui.field(c.from == 3 ? QStringLiteral("Pic3Frm1Tex1") : QStringLiteral("Pic1Frm1Tex1"));
    field->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &ui.window(), c.key,
                    c.modifiers);
    EXPECT_EQ(currentTab(ui), c.to);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ui.find(QStringLiteral("Pic(%1)").arg(i))->isEnabled(), i == c.to) << i;
}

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

// A screen reader tells a result from the inputs by its name, and hears each input's unit.
TEST(ScreenReaderNames, ResultsSayWhatTheyHoldAndInputsTheirUnit) {
    WindowDriver ui;
    // Each result field is paired with the full accessible name it must carry, and every pair ends
    // in the same suffix that the second loop forbids for inputs.
    const std::pair<const char*, const char*> results[] = {
        {"Pic1Frm1Tex3", "一次收付款项系数 计算结果"},
        {"Pic1Frm2Tex3", "年金系数 计算结果"},
        {"Pic1Frm3Tex3", "连续复利系数 计算结果"},
        {"Pic2Frm2Tex4", "折现率(%) 计算结果"},
        {"Pic2Frm3Pic1Tex5", "利率(%/期) 计算结果"},
        {"Pic2Frm3Pic2Tex3", "利率(%/期) 计算结果"},
        {"Pic3Frm1Tex4", "期数 计算结果"},
        {"Pic3Frm2Tex5", "期数 计算结果"},
    };
    QSet<QString> resultNames;
    for (const auto& [name, accessibleName] : results) {
        EXPECT_EQ(ui.field(QString::fromLatin1(name))->accessibleName(),
                  QString::fromUtf8(accessibleName))
            << name;
        resultNames << QString::fromLatin1(name);
    }
    // Every other named QLineEdit counts as an input and needs a non-empty accessible description.
    // Line edits with no object name are skipped.
    for (QLineEdit* field : ui.window().findChildren<QLineEdit*>()) {
        if (resultNames.contains(field->objectName()) || field->objectName().isEmpty())
            continue;
        EXPECT_FALSE(field->accessibleDescription().isEmpty()) << field->objectName().toStdString();
        EXPECT_FALSE(field->accessibleName().endsWith(QStringLiteral("计算结果")))
            << field->objectName().toStdString();
    }
}

TEST(ContinuousRate, SaysThatItIsUsedAsTyped) {
    WindowDriver ui;
    // The whole tooltip string is compared, so any change to its wording fails here.
    EXPECT_EQ(ui.field(QStringLiteral("Pic1Frm3Tex1"))->toolTip(),
              QStringLiteral("按输入值计算：输入 0.1 表示 10%"));
}

} // namespace

namespace {

// Through the window: the narrowest result field shows a result from its sign on, and its
// tooltip holds the whole text; a reset leaves only the hint.
TEST(ResultField, ShowsItsStartAndHoldsTheWholeTextInItsTooltip) {
    const struct {
        const char* futureValue;
        const char* shown;
    } rows[] = {{"200", " 7.177346"}, {"50", "-6.696701"}};
    WindowDriver ui;
    // The page that holds the compute button is brought into view before its fields are filled.
    ui.showPageOf(QStringLiteral("Pic2Frm2Com1"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.futureValue);
        ui.fill({{QStringLiteral("Pic2Frm2Tex1"), QString::fromLatin1(row.futureValue)},
                 {QStringLiteral("Pic2Frm2Tex2"), QStringLiteral("100")},
                 {QStringLiteral("Pic2Frm2Tex3"), QStringLiteral("10")}});
        EXPECT_TRUE(ui.press(QStringLiteral("Pic2Frm2Com1")).messages.isEmpty());
        QLineEdit* rate = ui.field(QStringLiteral("Pic2Frm2Tex4"));
        EXPECT_EQ(rate->text(), QString::fromLatin1(row.shown));
        EXPECT_EQ(rate->cursorPosition(), 0);
        // A newline must follow the shown text, so the tooltip has the result as its first line
        // and an extra line below it.
        EXPECT_TRUE(rate->toolTip().startsWith(QString::fromLatin1(row.shown) + QLatin1Char('\n')));
        // A click at the centre lands between the digits, so only the field's preparation makes
        // the double-click select the whole signed number.
        QTest::mouseDClick(rate, Qt::LeftButton, {}, rate->rect().center());
        EXPECT_EQ(rate->selectedText(), QString::fromLatin1(row.shown));
    }
    // After the reset button the tooltip must no longer carry the first row's result, looked for
    // by its 7.
    ui.press(QStringLiteral("Pic2Frm2Com2"));
    EXPECT_FALSE(
        ui.field(QStringLiteral("Pic2Frm2Tex4"))->toolTip().contains(QStringLiteral("7.")));
}

// The nominal and effective rates are results by turns: written the same way.
TEST(ResultField, TheOtherRateIsWrittenAsAResult) {
    WindowDriver ui;
    ui.showPageOf(QStringLiteral("Pic2Frm1Com2"));
    // The two negative inputs are meant to make the effective rate negative, which the ASSERT
    // checks before anything else.
    ui.fill({{QStringLiteral("Pic2Frm1Tex1"), QStringLiteral("-12")},
             {QStringLiteral("Pic2Frm1Tex3"), QStringLiteral("-12")}});
    EXPECT_TRUE(ui.press(QStringLiteral("Pic2Frm1Com2")).messages.isEmpty());
    QLineEdit* effective = ui.field(QStringLiteral("Pic2Frm1Tex2"));
    ASSERT_TRUE(effective->text().startsWith(QLatin1Char('-'))) << effective->text().toStdString();
    EXPECT_EQ(effective->cursorPosition(), 0);
    // With no extra line ResultTooltip returns the text alone, so only a prefix is required here.
    EXPECT_TRUE(effective->toolTip().startsWith(effective->text()));
    QTest::mouseDClick(effective, Qt::LeftButton, {}, effective->rect().center());
    EXPECT_EQ(effective->selectedText(), effective->text());
}

} // namespace
