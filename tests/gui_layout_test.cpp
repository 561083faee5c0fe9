// The window's controls as checks from outside the program see them: each by its object name,
// spelled out, with its kind, the control it stands in, its caption, its place in pixels and
// its place in the focus order. This table is the one place where the tests write the names
// out; everywhere else they come from names/, and a constant that drifted from the name
// written here fails this test.
#include "tests/support/WindowDriver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// CentredLabel and CentredField are written only in the table: KindOf never returns them, and the
// test maps them back to Label and Field, checking their centring through the alignment instead.
enum Kind {
    Window,
    TabStrip,
    Body,      // the framed body of the tab strip
    Container, // a page or a borderless panel
    Frame,
    Label,
    CentredLabel,
    Field,
    CentredField,
    Button,
    Option,
    List,
};

// Indexed by Kind, so the order must follow the enum, twelve entries for twelve kinds; the two
// centred kinds share their plain kind's name, so comparing names treats them alike.
const char* const kKindNames[] = {"window",     "tab strip",   "body",          "container",
                                  "frame",      "label",       "label",         "text field",
                                  "text field", "push button", "option button", "list"};

// The kind a widget is, as far as its class tells.
Kind KindOf(const QWidget* widget) {
    // The order of the checks matters: QLabel derives from QFrame, so the QFrame check must come
    // after the label check, and any QFrame matched by nothing earlier, such as the tab strip's
    // body, counts as Body; a widget matching no class counts as Container.
    if (widget->isWindow())
        return Window;
    if (qobject_cast<const QTabBar*>(widget))
        return TabStrip;
    if (qobject_cast<const QGroupBox*>(widget))
        return Frame;
    if (qobject_cast<const QLabel*>(widget))
        return Label;
    if (qobject_cast<const QLineEdit*>(widget))
        return Field;
    if (qobject_cast<const QPushButton*>(widget))
        return Button;
    if (qobject_cast<const QRadioButton*>(widget))
        return Option;
    if (qobject_cast<const QComboBox*>(widget))
        return List;
    if (qobject_cast<const QFrame*>(widget))
        return Body;
    return Container;
}

// One expected control: parent is the parent widget's object name, text is compared with the
// title, caption or field text by kind, and rows that leave out tabIndex or buddy get -1 and "".
struct Placed {
    const char* name;
    Kind kind;
    const char* parent;     // "" for the window itself
    const char* text;       // a caption, or the window's title; fields start empty
    QRect pixels;           // at start-up; the window's own rectangle, wherever it stands
    int tabIndex = -1;      // -1: no place in the focus order
    const char* buddy = ""; // a label: the control it names
};

// Rows name the parent by object name, so each page and frame appears before its controls only for
// reading; the test does not depend on order. Pages Pic(1) to Pic(3) stand at x -1333, outside the
// 434-pixel window, while Pic(0), the title page, stands at 14. All four are children of Form1,
// not of the tab strip. The two panels of Pic2Frm3 share one rectangle, 8,32 385x81. Frame names
// keep their spelling, such as Pic2frm3Op1, since these strings are the object names themselves.
const Placed kControls[] = {
    // ---- the window, its tab strip and pages; the title page
    {"Form1", Window, "", "Orvanta", {0, 0, 434, 313}},
    {"TabStrip1", TabStrip, "Form1", "", {8, 8, 417, 297}, 0},
    {"TabStrip1Body", Body, "TabStrip1", "", {0, 22, 417, 275}},
    {"Pic(0)", Container, "Form1", "", {14, 32, 401, 265}},
    {"Pic(1)", Container, "Form1", "", {-1333, 32, 401, 265}},
    {"Pic(2)", Container, "Form1", "", {-1333, 32, 401, 265}},
    {"Pic(3)", Container, "Form1", "", {-1333, 32, 401, 265}},
    {"Pic0Lab", CentredLabel, "Pic(0)", "Orvanta", {48, 104, 313, 33}},
    // ---- 常用系数
    {"Pic1Frm1", Frame, "Pic(1)", "一次收付款项的终值和现值", {0, 8, 161, 161}},
    {"Pic1Frm1Op1", Option, "Pic1Frm1", "单利", {16, 16, 49, 25}, 5},
    {"Pic1Frm1Op2", Option, "Pic1Frm1", "复利", {88, 16, 49, 25}, 6},
    {"Pic1Frm1Lab1", Label, "Pic1Frm1", "利率(%/期)", {16, 48, 73, 17}, -1, "Pic1Frm1Tex1"},
    {"Pic1Frm1Tex1", Field, "Pic1Frm1", "", {80, 48, 65, 18}, 9},
    {"Pic1Frm1Lab2", Label, "Pic1Frm1", "期数", {32, 72, 25, 17}, -1, "Pic1Frm1Tex2"},
    {"Pic1Frm1Tex2", Field, "Pic1Frm1", "", {80, 72, 65, 18}, 10},
    {"Pic1Frm1Com1", Button, "Pic1Frm1", "终值系数", {8, 96, 65, 25}, 11},
    {"Pic1Frm1Com2", Button, "Pic1Frm1", "现值系数", {88, 96, 65, 25}, 12},
    {"Pic1Frm1Tex3", CentredField, "Pic1Frm1", "", {16, 136, 89, 18}, 13},
    {"Pic1Frm1Com3", Button, "Pic1Frm1", "重置", {112, 128, 41, 25}, 30},
    {"Pic1Frm2", Frame, "Pic(1)", "年金的终值和现值", {168, 8, 233, 161}},
    {"Pic1Frm2Op1", Option, "Pic1Frm2", "普通年金", {8, 24, 81, 17}, 22},
    {"Pic1Frm2Op2", Option, "Pic1Frm2", "预付年金", {80, 24, 73, 17}, 23},
    {"Pic1Frm2Op3", Option, "Pic1Frm2", "永续年金", {152, 24, 73, 17}, 24},
    {"Pic1Frm2Op4", Option, "Pic1Frm2", "递延年金", {8, 40, 73, 25}, 25},
    {"Pic1Frm2Lab3", Label, "Pic1Frm2", "递延期数", {88, 48, 57, 17}, -1, "Pic1Frm2Tex4"},
    {"Pic1Frm2Tex4", Field, "Pic1Frm2", "", {144, 48, 73, 18}, 28},
    {"Pic1Frm2Lab1", Label, "Pic1Frm2", "利率(%/期)", {8, 72, 65, 17}, -1, "Pic1Frm2Tex1"},
    {"Pic1Frm2Tex1", Field, "Pic1Frm2", "", {72, 72, 57, 18}, 17},
    {"Pic1Frm2Lab2", Label, "Pic1Frm2", "期数", {24, 96, 25, 17}, -1, "Pic1Frm2Tex2"},
    {"Pic1Frm2Tex2", Field, "Pic1Frm2", "", {72, 96, 57, 18}, 18},
    {"Pic1Frm2Tex3", CentredField, "Pic1Frm2", "", {144, 88, 73, 18}, 21},
    {"Pic1Frm2Com1", Button, "Pic1Frm2", "终值系数", {16, 120, 65, 25}, 19},
    {"Pic1Frm2Com2", Button, "Pic1Frm2", "现值系数", {88, 120, 65, 25}, 20},
    {"Pic1Frm2Com3", Button, "Pic1Frm2", "重置", {160, 120, 57, 25}, 31},
    {"Pic1Frm3", Frame, "Pic(1)", "连续复利的终值和现值", {0, 176, 401, 81}},
    {"Pic1Frm3Lab1", Label, "Pic1Frm3", "利率(%/期)", {16, 24, 73, 17}, -1, "Pic1Frm3Tex1"},
    {"Pic1Frm3Tex1", Field, "Pic1Frm3", "", {80, 24, 65, 18}, 34},
    {"Pic1Frm3Lab2", Label, "Pic1Frm3", "期数", {32, 48, 25, 17}, -1, "Pic1Frm3Tex2"},
    {"Pic1Frm3Tex2", Field, "Pic1Frm3", "", {80, 48, 65, 18}, 35},
    {"Pic1Frm3Com2", Button, "Pic1Frm3", "现值系数", {176, 16, 65, 25}, 37},
    {"Pic1Frm3Com1", Button, "Pic1Frm3", "终值系数", {176, 48, 65, 25}, 36},
    {"Pic1Frm3Tex3", CentredField, "Pic1Frm3", "", {256, 40, 89, 18}, 38},
    {"Pic1Frm3Com3", Button, "Pic1Frm3", "重置", {352, 32, 41, 33}, 39},
    // ---- 求 利 率
    {"Pic2Frm1", Frame, "Pic(2)", "名义利率和有效年利率", {0, 8, 217, 129}},
    {"Pic2Frm1Tex1", Field, "Pic2Frm1", "", {120, 24, 81, 18}, 45},
    {"Pic2Frm1Lab1", Label, "Pic2Frm1", "名义利率(%/期)", {8, 24, 89, 17}, -1, "Pic2Frm1Tex1"},
    {"Pic2Frm1Tex2", Field, "Pic2Frm1", "", {120, 48, 81, 18}, 46},
    {"Pic2Frm1Lab2", Label, "Pic2Frm1", "有效年利率(%/年)", {8, 48, 97, 17}, -1, "Pic2Frm1Tex2"},
    {"Pic2Frm1Tex3", Field, "Pic2Frm1", "", {120, 72, 81, 18}, 48},
    {"Pic2Frm1Lab3", Label, "Pic2Frm1", "每年复息次数", {8, 72, 81, 17}, -1, "Pic2Frm1Tex3"},
    {"Pic2Frm1Com1", Button, "Pic2Frm1", "计算名义利率", {8, 96, 89, 25}, 49},
    {"Pic2Frm1Com2", Button, "Pic2Frm1", "计算有效年利率", {104, 96, 105, 25}, 50},
    {"Pic2Frm2", Frame, "Pic(2)", "一次性收付款的折现率", {224, 8, 177, 129}},
    {"Pic2Frm2Tex1", Field, "Pic2Frm2", "", {64, 24, 49, 18}, 59},
    {"Pic2Frm2Lab1", Label, "Pic2Frm2", "终 值", {16, 24, 33, 17}, -1, "Pic2Frm2Tex1"},
    {"Pic2Frm2Tex2", Field, "Pic2Frm2", "", {64, 48, 49, 18}, 58},
    {"Pic2Frm2Lab2", Label, "Pic2Frm2", "现 值", {16, 48, 33, 17}, -1, "Pic2Frm2Tex2"},
    {"Pic2Frm2Tex3", Field, "Pic2Frm2", "", {64, 72, 49, 18}, 57},
    {"Pic2Frm2Lab3", Label, "Pic2Frm2", "期 数", {16, 72, 33, 17}, -1, "Pic2Frm2Tex3"},
    {"Pic2Frm2Tex4", Field, "Pic2Frm2", "", {64, 96, 49, 18}, 56},
    {"Pic2Frm2Lab4", Label, "Pic2Frm2", "折现率(%)", {8, 96, 57, 17}, -1, "Pic2Frm2Tex4"},
    {"Pic2Frm2Com1", Button, "Pic2Frm2", "计算", {120, 32, 41, 25}, 60},
    {"Pic2Frm2Com2", Button, "Pic2Frm2", "重置", {120, 72, 41, 25}, 61},
    {"Pic2Frm3", Frame, "Pic(2)", "系列收付款项的折现率", {0, 144, 401, 121}},
    {"Pic2frm3Op1", Option, "Pic2Frm3", "等额", {8, 16, 49, 17}, 63},
    {"Pic2frm3Op2", Option, "Pic2Frm3", "非等额", {56, 16, 57, 17}, 64},
    {"Pic2Frm3Pic1", Container, "Pic2Frm3", "", {8, 32, 385, 81}},
    {"Pic2Frm3Pic1Tex1", Field, "Pic2Frm3Pic1", "", {96, 8, 57, 18}, 70},
    {"Pic2Frm3Pic1Lab1",
     Label,
     "Pic2Frm3Pic1",
     "每期的金额",
     {24, 8, 65, 17},
     -1,
     "Pic2Frm3Pic1Tex1"},
    {"Pic2Frm3Pic1Tex2", Field, "Pic2Frm3Pic1", "", {96, 32, 57, 18}, 71},
    {"Pic2Frm3Pic1Lab2",
     Label,
     "Pic2Frm3Pic1",
     "期   数",
     {32, 32, 49, 17},
     -1,
     "Pic2Frm3Pic1Tex2"},
    {"Pic2Frm3Pic1Tex3", Field, "Pic2Frm3Pic1", "", {208, 8, 57, 18}, 72},
    {"Pic2Frm3Pic1Lab3", Label, "Pic2Frm3Pic1", "终 值", {168, 8, 33, 17}, -1, "Pic2Frm3Pic1Tex3"},
    {"Pic2Frm3Pic1Tex4", Field, "Pic2Frm3Pic1", "", {208, 32, 57, 18}, 73},
    {"Pic2Frm3Pic1Lab4", Label, "Pic2Frm3Pic1", "现 值", {168, 32, 33, 17}, -1, "Pic2Frm3Pic1Tex4"},
    {"Pic2Frm3Pic1Com2", Button, "Pic2Frm3Pic1", "根据现值求利率", {120, 56, 105, 25}, 74},
    {"Pic2Frm3Pic1Com3", Button, "Pic2Frm3Pic1", "重 置", {296, 16, 81, 25}, 75},
    {"Pic2Frm3Pic1Tex5", Field, "Pic2Frm3Pic1", "", {248, 56, 89, 18}, 76},
    {"Pic2Frm3Pic1Com1", Button, "Pic2Frm3Pic1", "根据终值求利率", {8, 56, 105, 25}, 86},
    {"Pic2Frm3Pic2", Container, "Pic2Frm3", "", {8, 32, 385, 81}},
    {"Pic2Frm3Pic2Combo1", List, "Pic2Frm3Pic2", "", {72, 16, 65, 20}, 78},
    {"Pic2Frm3Pic2Lab1",
     Label,
     "Pic2Frm3Pic2",
     "期 数",
     {32, 16, 33, 17},
     -1,
     "Pic2Frm3Pic2Combo1"},
    {"Pic2Frm3Pic2Tex1", Field, "Pic2Frm3Pic2", "", {208, 8, 57, 18}, 81},
    {"Pic2Frm3Pic2Lab2", Label, "Pic2Frm3Pic2", "终 值", {168, 8, 41, 17}, -1, "Pic2Frm3Pic2Tex1"},
    {"Pic2Frm3Pic2Tex2", Field, "Pic2Frm3Pic2", "", {208, 32, 57, 18}, 80},
    {"Pic2Frm3Pic2Lab3", Label, "Pic2Frm3Pic2", "现 值", {168, 32, 33, 17}, -1, "Pic2Frm3Pic2Tex2"},
    {"Pic2Frm3Pic2Com1", Button, "Pic2Frm3Pic2", "根据终值求利率", {8, 56, 105, 25}, 84},
    {"Pic2Frm3Pic2Com2", Button, "Pic2Frm3Pic2", "根据现值求利率", {120, 56, 105, 25}, 85},
    {"Pic2Frm3Pic2Tex3", CentredField, "Pic2Frm3Pic2", "", {248, 56, 89, 18}, 87},
    {"Pic2Frm3Pic2Com3", Button, "Pic2Frm3Pic2", "重 置", {296, 16, 81, 25}, 88},
    // ---- 求 期 间
    {"Pic3Frm1", Frame, "Pic(3)", "一次性收付款项的期间计算", {0, 8, 169, 153}},
    {"Pic3Frm1Tex1", Field, "Pic3Frm1", "", {88, 24, 57, 18}, 93},
    {"Pic3Frm1Lab1", Label, "Pic3Frm1", "终  值", {24, 24, 49, 17}, -1, "Pic3Frm1Tex1"},
    {"Pic3Frm1Tex2", Field, "Pic3Frm1", "", {88, 48, 57, 18}, 94},
    {"Pic3Frm1Lab2", Label, "Pic3Frm1", "现  值", {24, 48, 49, 17}, -1, "Pic3Frm1Tex2"},
    {"Pic3Frm1Tex3", Field, "Pic3Frm1", "", {88, 72, 57, 18}, 95},
    {"Pic3Frm1Lab3", Label, "Pic3Frm1", "利率(%/期)", {16, 72, 65, 17}, -1, "Pic3Frm1Tex3"},
    {"Pic3Frm1Tex4", Field, "Pic3Frm1", "", {88, 96, 57, 18}, 97},
    {"Pic3Frm1Lab4", Label, "Pic3Frm1", "期  数", {24, 96, 49, 17}, -1, "Pic3Frm1Tex4"},
    {"Pic3Frm1Com1", Button, "Pic3Frm1", "计算", {16, 120, 65, 25}, 98},
    {"Pic3Frm1Com2", Button, "Pic3Frm1", "重置", {88, 120, 65, 25}, 99},
    {"Pic3Frm2", Frame, "Pic(3)", "系列等额收付款项的期间计算", {176, 8, 225, 153}},
    {"Pic3Frm2Tex1", Field, "Pic3Frm2", "", {88, 24, 57, 18}, 106},
    {"Pic3Frm2Lab1", Label, "Pic3Frm2", "终  值", {24, 24, 49, 17}, -1, "Pic3Frm2Tex1"},
    {"Pic3Frm2Tex2", Field, "Pic3Frm2", "", {88, 48, 57, 18}, 105},
    {"Pic3Frm2Lab2", Label, "Pic3Frm2", "现  值", {24, 48, 49, 17}, -1, "Pic3Frm2Tex2"},
    {"Pic3Frm2Tex3", Field, "Pic3Frm2", "", {88, 72, 57, 18}, 104},
    {"Pic3Frm2Lab3", Label, "Pic3Frm2", "利率(%/期)", {16, 72, 65, 17}, -1, "Pic3Frm2Tex3"},
    {"Pic3Frm2Tex4", Field, "Pic3Frm2", "", {88, 96, 57, 18}, 103},
    {"Pic3Frm2Lab4", Label, "Pic3Frm2", "每期的金额", {16, 96, 65, 17}, -1, "Pic3Frm2Tex4"},
    {"Pic3Frm2Tex5", CentredField, "Pic3Frm2", "", {160, 96, 57, 18}, 112},
    {"Pic3Frm2Com3", Button, "Pic3Frm2", "重置", {160, 48, 57, 25}, 101},
    {"Pic3Frm2Com1", Button, "Pic3Frm2", "根据终值计算", {16, 120, 89, 25}, 102},
    {"Pic3Frm2Com2", Button, "Pic3Frm2", "根据现值计算", {112, 120, 89, 25}, 111},
    {"Pic3Frm3", Frame, "Pic(3)", "说明", {0, 168, 401, 97}},
    {"Pic3Frm3Lab1",
     Label,
     "Pic3Frm3",
     "    本人在学习过程中关于货币的时间价值的计算很繁琐，为了简便运算",
     {8, 21, 385, 17}},
    {"Pic3Frm3Lab2",
     Label,
     "Pic3Frm3",
     "制作此程序。其中不免有疏漏之处，望请谅解。",
     {8, 37, 385, 17}},
    {"Pic3Frm3Lab3",
     Label,
     "Pic3Frm3",
     "1.除“一次性收付款项的终值和现值”之外，其他功能均以复利计算。",
     {8, 53, 377, 17}},
    {"Pic3Frm3Lab4", Label, "Pic3Frm3", "2.利率不能为负数或大于100%。", {8, 69, 377, 17}},
};

// Each row is found by its spelled-out name and checked for kind, parent, rectangle, focus order
// and text; the checks after the text depend on which Qt class the found widget is.
TEST(Layout, EveryControlHasItsNameKindAndPlace) {
    WindowDriver ui;
    for (const Placed& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* control = ui.find(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr);
        // A centred kind is compared as its plain kind here; its centring is checked further down.
        const Kind shown = c.kind == CentredLabel ? Label : c.kind == CentredField ? Field : c.kind;
        EXPECT_STREQ(kKindNames[KindOf(control)], kKindNames[shown]);
        const QWidget* parent = control->parentWidget();
        EXPECT_EQ(parent ? parent->objectName() : QString(), QString::fromLatin1(c.parent));
        // The window is checked by rect(), whose origin is always 0,0, so where it opens on screen
        // does not matter; every other control by geometry() in its parent's coordinates.
        EXPECT_EQ(control->isWindow() ? control->rect() : control->geometry(), c.pixels);
        // The place in the focus order is read from a dynamic property named tabIndex; a widget
        // without it gives an invalid QVariant, taken as -1 to match the table's default.
        const QVariant tabIndex = control->property("tabIndex");
        EXPECT_EQ(tabIndex.isValid() ? tabIndex.toInt() : -1, c.tabIndex);

        const QString text = QString::fromUtf8(c.text);
        // A window row's text is its title; for the other kinds the text is checked by class
        // below, so a row's text must fit every class the widget matches.
        if (c.kind == Window) {
            EXPECT_EQ(control->windowTitle(), text);
        }
        if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            EXPECT_EQ(frame->title(), text);
        }
        // QAbstractButton covers both push buttons and option buttons, so both have their caption
        // checked here.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), text);
        }
        // No push button may be a default or auto-default button.
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_FALSE(button->isDefault() || button->autoDefault());
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), text);
            // The alignment is tested with &, so vertical or other flags set beside the horizontal
            // one do not fail it; the Pic0Lab title is the one CentredLabel row.
            EXPECT_TRUE(label->alignment() &
                        (c.kind == CentredLabel ? Qt::AlignHCenter : Qt::AlignLeft));
            // The buddy is the control the label names; labels without one, such as the four lines
            // in the 说明 frame, must have none, compared as an empty name.
            const QWidget* buddy = label->buddy();
            EXPECT_EQ(buddy ? buddy->objectName() : QString(), QString::fromLatin1(c.buddy));
        }
        // Fields must start empty, be editable, and align left or centre exactly, the horizontal
        // mask removing the vertical flags before the comparison.
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            EXPECT_EQ(field->text(), text);
            EXPECT_FALSE(field->isReadOnly());
            EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask,
                      c.kind == CentredField ? Qt::AlignHCenter : Qt::AlignLeft);
        }
    }
}

// No named control of the window is missing from the table: the table is the whole window.
TEST(Layout, TheTableHoldsEveryNamedControl) {
    // The reverse of the test above: every named widget found in the window must be a row of the
    // table.
    WindowDriver ui;
    QSet<QString> listed;
    for (const Placed& c : kControls)
        listed << QString::fromLatin1(c.name);
    // If two rows shared a name the set would be smaller than the table, so this also checks that
    // no name is listed twice.
    EXPECT_EQ(listed.size(), static_cast<qsizetype>(std::size(kControls)));
    // findChildren searches the whole tree, so controls inside frames and panels are reached;
    // unnamed widgets are not checked.
    for (const QWidget* widget : ui.window().findChildren<QWidget*>()) {
        // Qt names some parts of its controls itself: the tab strip's scroll buttons, and
        // internals whose names begin with "qt_".
        const bool scrollButton = qobject_cast<const QToolButton*>(widget) &&
                                  qobject_cast<const QTabBar*>(widget->parentWidget());
        const QString name = widget->objectName();
        // A named widget passes only if it is listed, unless its name begins with qt_ or it is a
        // tool button whose parent is a tab bar.
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")) && !scrollButton) {
            EXPECT_TRUE(listed.contains(name)) << name.toStdString();
        }
    }
}

} // namespace
