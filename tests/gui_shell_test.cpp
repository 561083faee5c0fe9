#include "common/Messages.h"
#include "tests/support/WindowDriver.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString pageName(int index) {
    return QStringLiteral("Pic(%1)").arg(index);
}

// Only the page of the selected tab stands in view, at left 210 twips, and is enabled.
void expectPageInView(WindowDriver& ui, int selected) {
    EXPECT_EQ(ui.tabBar()->currentIndex(), selected);
    for (int i = 0; i < 4; ++i) {
        QWidget* page = ui.find(pageName(i));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->pos(), QPoint(i == selected ? 14 : -1333, 32)) << i;
        EXPECT_EQ(page->isEnabled(), i == selected) << i;
        EXPECT_EQ(page->size(), QSize(401, 265));
        EXPECT_TRUE(page->isVisible());
    }
}

TEST(Shell, StartsOnTheTitlePageInAFixedWindow) {
    WindowDriver ui;
    MainWindow& window = ui.window();
    EXPECT_EQ(window.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvanta"));
    EXPECT_EQ(window.size(), QSize(434, 313));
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
    EXPECT_EQ(tabs->font().pointSizeF(), 9.0);
    expectPageInView(ui, 0);

    auto* title = ui.find<QLabel>(QStringLiteral("Pic0Lab"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Orvanta"));
    EXPECT_EQ(title->font().pointSizeF(), 21.75);
    EXPECT_EQ(title->geometry(), QRect(48, 104, 313, 33));
}

TEST(Shell, ChoosingATabBringsItsPageIntoView) {
    WindowDriver ui;
    for (int tab : {2, 1, 3, 3, 0}) {
        ui.chooseTab(tab);
        expectPageInView(ui, tab);
    }
}

TEST(Shell, EveryFrameStandsInPlaceWithItsCaption) {
    WindowDriver ui;
    const struct {
        const char* page;
        const char* name;
        const char* caption;
        QRect pixels;
    } frames[] = {
        {"Pic(1)", "Pic1Frm1", "一次收付款项的终值和现值", {0, 8, 161, 161}},
        {"Pic(1)", "Pic1Frm2", "年金的终值和现值", {168, 8, 233, 161}},
        {"Pic(1)", "Pic1Frm3", "连续复利的终值和现值", {0, 176, 401, 81}},
        {"Pic(2)", "Pic2Frm1", "名义利率和有效年利率", {0, 8, 217, 129}},
        {"Pic(2)", "Pic2Frm2", "一次性收付款的折现率", {224, 8, 177, 129}},
        {"Pic(2)", "Pic2Frm3", "系列收付款项的折现率", {0, 144, 401, 121}},
        {"Pic(3)", "Pic3Frm1", "一次性收付款项的期间计算", {0, 8, 169, 153}},
        {"Pic(3)", "Pic3Frm2", "系列等额收付款项的期间计算", {176, 8, 225, 153}},
        {"Pic(3)", "Pic3Frm3", "说明", {0, 168, 401, 97}},
    };
    for (const auto& f : frames) {
        auto* frame = ui.find<QGroupBox>(QString::fromLatin1(f.name));
        ASSERT_NE(frame, nullptr) << f.name;
        EXPECT_EQ(frame->parentWidget()->objectName(), QString::fromLatin1(f.page)) << f.name;
        EXPECT_EQ(frame->title(), QString::fromUtf8(f.caption)) << f.name;
        EXPECT_EQ(frame->geometry(), f.pixels) << f.name;
    }
}

TEST(Shell, NotesReadAsWritten) {
    WindowDriver ui;
    const struct {
        const char* name;
        const char* text;
    } notes[] = {
        {"Pic3Frm3Lab1", "    本人在学习过程中关于货币的时间价值的计算很繁琐，为了简便运算"},
        {"Pic3Frm3Lab2", "制作此程序。其中不免有疏漏之处，望请谅解。"},
        {"Pic3Frm3Lab3", "1.除“一次性收付款项的终值和现值”之外，其他功能均以复利计算。"},
        {"Pic3Frm3Lab4", "2.利率不能为负数或大于100%。"},
    };
    for (const auto& n : notes) {
        auto* label = ui.find<QLabel>(QString::fromLatin1(n.name));
        ASSERT_NE(label, nullptr) << n.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(n.text)) << n.name;
        EXPECT_TRUE(label->alignment() & Qt::AlignLeft) << n.name;
    }
}

TEST(Shell, TabKeyStaysOnTheTabStripWhileTheTitlePageShows) {
    WindowDriver ui;
    ui.focusTabStrip();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(ui.focused(), QStringLiteral("TabStrip1"));
    }
}

TEST(Shell, PagesKeepTheirTextsAndEnterInAFieldOrEscapePressNothing) {
    WindowDriver ui;
    ui.chooseTab(1);
    ui.type(QStringLiteral("Pic1Frm1Tex1"), QStringLiteral("10"));
    ui.type(QStringLiteral("Pic1Frm1Tex2"), QStringLiteral("10"));
    ui.chooseTab(3);
    ui.chooseTab(1);
    EXPECT_EQ(ui.text(QStringLiteral("Pic1Frm1Tex1")), QStringLiteral("10"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic1Frm1Tex2")), QStringLiteral("10"));

    // Enter in a field presses no button, and Escape presses none wherever the focus is
    // (Return or Enter on a focused button presses it: see the keys test).
    ModalAnswerer answerer;
    for (const char* name : {"Pic1Frm1Tex2", "Pic1Frm1Com1", "Pic1Frm1Com3"}) {
        QWidget* control = ui.find(QString::fromLatin1(name));
        control->setFocus();
        const bool field = qobject_cast<QLineEdit*>(control) != nullptr;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            if (field || key == Qt::Key_Escape)
                QTest::keyClick(control, key);
    }
    EXPECT_EQ(ui.text(QStringLiteral("Pic1Frm1Tex3")), QString());
    EXPECT_EQ(ui.text(QStringLiteral("Pic1Frm1Tex1")), QStringLiteral("10"));
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_TRUE(ui.window().isVisible());
}

// The retry message of a rejected press: a plain box with only an OK button.
TEST(Shell, RetryMessageIsAPlainModalBox) {
    WindowDriver ui;
    ui.chooseTab(2);
    const std::vector<SeenBox> boxes = ui.click(QStringLiteral("Pic2Frm2Com1"));
    ASSERT_EQ(boxes.size(), 1u);
    const SeenBox& box = boxes.front();
    EXPECT_EQ(box.kind, QStringLiteral("message"));
    EXPECT_EQ(box.text, kRetryText);
    EXPECT_EQ(box.title, QString());
    EXPECT_FALSE(box.hasIcon);
    EXPECT_EQ(box.buttonCount, 1);
}

} // namespace
