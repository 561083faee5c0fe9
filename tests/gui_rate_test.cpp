#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kRatePage = 2;

using Answers = std::vector<std::optional<QString>>;

// One press: the texts typed, the button, the prompt answers and the expected result.
struct Press {
    std::vector<std::pair<const char*, const char*>> typed;
    const char* button;
    Answers answers;
    const char* resultField;
    const char* expected;
};

// Runs each press in a fresh window and expects its result text without any message box.
void expectResults(const std::vector<Press>& presses, bool unequalPanel = false) {
    for (const Press& p : presses) {
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        if (unequalPanel)
            ui.click(QStringLiteral("Pic2frm3Op2"));
        for (const auto& [field, text] : p.typed)
            ui.type(QString::fromLatin1(field), QString::fromUtf8(text));
        const auto boxes = ui.click(QString::fromLatin1(p.button), p.answers);
        EXPECT_EQ(ui.text(QString::fromLatin1(p.resultField)), QString::fromUtf8(p.expected))
            << p.button << " " << (p.typed.empty() ? "" : p.typed.back().second);
        for (const SeenBox& box : boxes)
            EXPECT_EQ(box.kind, QStringLiteral("input")) << box.text.toStdString();
    }
}

// Runs each press and expects exactly one message box with the given text.
void expectMessage(const std::vector<Press>& presses, bool unequalPanel = false) {
    for (const Press& p : presses) {
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        if (unequalPanel)
            ui.click(QStringLiteral("Pic2frm3Op2"));
        for (const auto& [field, text] : p.typed)
            ui.type(QString::fromLatin1(field), QString::fromUtf8(text));
        ui.field(QString::fromLatin1(p.resultField))->setText(QStringLiteral("old"));
        const auto boxes = ui.click(QString::fromLatin1(p.button), p.answers);
        ASSERT_FALSE(boxes.empty()) << p.button;
        EXPECT_EQ(boxes.back().kind, QStringLiteral("message"));
        EXPECT_EQ(boxes.back().text, QString::fromUtf8(p.expected))
            << p.button << " " << (p.typed.empty() ? "" : p.typed.back().second);
        // The result field is cleared; every input keeps its text.
        EXPECT_EQ(ui.text(QString::fromLatin1(p.resultField)), QString());
        for (const auto& [field, text] : p.typed) {
            if (QString::fromLatin1(field) != QString::fromLatin1(p.resultField)) {
                EXPECT_EQ(ui.text(QString::fromLatin1(field)), QString::fromUtf8(text)) << field;
            }
        }
    }
}

// After a reset: every one of the fields empty, and the focus in the first of the group.
void expectClearedAndFocused(WindowDriver& ui, const QStringList& fields, const char* focus) {
    for (const QString& field : fields)
        EXPECT_EQ(ui.text(field), QString()) << field.toStdString();
    EXPECT_EQ(ui.focused(), QString::fromLatin1(focus));
}

QStringList prompts(int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QStringLiteral("请输入第%1期的金额").arg(i);
    return texts;
}

// ---- Layout ----------------------------------------------------------------------------

TEST(RatePage, ControlsStandInPlaceWithTheirCaptions) {
    WindowDriver ui;
    const struct {
        const char* name;
        const char* parent;
        const char* caption; // "" for text fields and the list
        QRect pixels;
    } controls[] = {
        {"Pic2Frm1Lab1", "Pic2Frm1", "名义利率(%/期)", {8, 24, 89, 17}},
        {"Pic2Frm1Tex1", "Pic2Frm1", "", {120, 24, 81, 18}},
        {"Pic2Frm1Lab2", "Pic2Frm1", "有效年利率(%/年)", {8, 48, 97, 17}},
        {"Pic2Frm1Tex2", "Pic2Frm1", "", {120, 48, 81, 18}},
        {"Pic2Frm1Lab3", "Pic2Frm1", "每年复息次数", {8, 72, 81, 17}},
        {"Pic2Frm1Tex3", "Pic2Frm1", "", {120, 72, 81, 18}},
        {"Pic2Frm1Com1", "Pic2Frm1", "计算名义利率", {8, 96, 89, 25}},
        {"Pic2Frm1Com2", "Pic2Frm1", "计算有效年利率", {104, 96, 105, 25}},
        {"Pic2Frm2Lab1", "Pic2Frm2", "终 值", {16, 24, 33, 17}},
        {"Pic2Frm2Tex1", "Pic2Frm2", "", {64, 24, 49, 18}},
        {"Pic2Frm2Lab2", "Pic2Frm2", "现 值", {16, 48, 33, 17}},
        {"Pic2Frm2Tex2", "Pic2Frm2", "", {64, 48, 49, 18}},
        {"Pic2Frm2Lab3", "Pic2Frm2", "期 数", {16, 72, 33, 17}},
        {"Pic2Frm2Tex3", "Pic2Frm2", "", {64, 72, 49, 18}},
        {"Pic2Frm2Lab4", "Pic2Frm2", "折现率(%)", {8, 96, 57, 17}},
        {"Pic2Frm2Tex4", "Pic2Frm2", "", {64, 96, 49, 18}},
        {"Pic2Frm2Com1", "Pic2Frm2", "计算", {120, 32, 41, 25}},
        {"Pic2Frm2Com2", "Pic2Frm2", "重置", {120, 72, 41, 25}},
        {"Pic2frm3Op1", "Pic2Frm3", "等额", {8, 16, 49, 17}},
        {"Pic2frm3Op2", "Pic2Frm3", "非等额", {56, 16, 57, 17}},
        {"Pic2Frm3Pic1", "Pic2Frm3", "", {8, 32, 385, 81}},
        {"Pic2Frm3Pic2", "Pic2Frm3", "", {8, 32, 385, 81}},
        {"Pic2Frm3Pic1Lab1", "Pic2Frm3Pic1", "每期的金额", {24, 8, 65, 17}},
        {"Pic2Frm3Pic1Tex1", "Pic2Frm3Pic1", "", {96, 8, 57, 18}},
        {"Pic2Frm3Pic1Lab2", "Pic2Frm3Pic1", "期   数", {32, 32, 49, 17}},
        {"Pic2Frm3Pic1Tex2", "Pic2Frm3Pic1", "", {96, 32, 57, 18}},
        {"Pic2Frm3Pic1Lab3", "Pic2Frm3Pic1", "终 值", {168, 8, 33, 17}},
        {"Pic2Frm3Pic1Tex3", "Pic2Frm3Pic1", "", {208, 8, 57, 18}},
        {"Pic2Frm3Pic1Lab4", "Pic2Frm3Pic1", "现 值", {168, 32, 33, 17}},
        {"Pic2Frm3Pic1Tex4", "Pic2Frm3Pic1", "", {208, 32, 57, 18}},
        {"Pic2Frm3Pic1Com1", "Pic2Frm3Pic1", "根据终值求利率", {8, 56, 105, 25}},
        {"Pic2Frm3Pic1Com2", "Pic2Frm3Pic1", "根据现值求利率", {120, 56, 105, 25}},
        {"Pic2Frm3Pic1Com3", "Pic2Frm3Pic1", "重 置", {296, 16, 81, 25}},
        {"Pic2Frm3Pic1Tex5", "Pic2Frm3Pic1", "", {248, 56, 89, 18}},
        {"Pic2Frm3Pic2Lab1", "Pic2Frm3Pic2", "期 数", {32, 16, 33, 17}},
        {"Pic2Frm3Pic2Combo1", "Pic2Frm3Pic2", "", {72, 16, 65, 20}},
        {"Pic2Frm3Pic2Lab2", "Pic2Frm3Pic2", "终 值", {168, 8, 41, 17}},
        {"Pic2Frm3Pic2Tex1", "Pic2Frm3Pic2", "", {208, 8, 57, 18}},
        {"Pic2Frm3Pic2Lab3", "Pic2Frm3Pic2", "现 值", {168, 32, 33, 17}},
        {"Pic2Frm3Pic2Tex2", "Pic2Frm3Pic2", "", {208, 32, 57, 18}},
        {"Pic2Frm3Pic2Com1", "Pic2Frm3Pic2", "根据终值求利率", {8, 56, 105, 25}},
        {"Pic2Frm3Pic2Com2", "Pic2Frm3Pic2", "根据现值求利率", {120, 56, 105, 25}},
        {"Pic2Frm3Pic2Tex3", "Pic2Frm3Pic2", "", {248, 56, 89, 18}},
        {"Pic2Frm3Pic2Com3", "Pic2Frm3Pic2", "重 置", {296, 16, 81, 25}},
    };
    for (const auto& c : controls) {
        QWidget* control = ui.find(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(c.parent)) << c.name;
        EXPECT_EQ(control->geometry(), c.pixels) << c.name;
        const QString caption = QString::fromUtf8(c.caption);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), caption) << c.name;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), caption) << c.name;
        }
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            EXPECT_TRUE(field->text().isEmpty()) << c.name;
            // Only the unequal panel's result is centred.
            const Qt::Alignment side = QString::fromLatin1(c.name) == "Pic2Frm3Pic2Tex3"
                                           ? Qt::AlignHCenter
                                           : Qt::AlignLeft;
            EXPECT_TRUE(field->alignment() & side) << c.name;
        }
    }
    // The labels name their fields; the series results are named for what they hold.
    EXPECT_EQ(ui.find<QLabel>(QStringLiteral("Pic2Frm2Lab4"))->buddy(),
              ui.find(QStringLiteral("Pic2Frm2Tex4")));
    EXPECT_EQ(ui.find<QLabel>(QStringLiteral("Pic2Frm3Pic2Lab1"))->buddy(),
              ui.find(QStringLiteral("Pic2Frm3Pic2Combo1")));
    EXPECT_FALSE(ui.field(QStringLiteral("Pic2Frm3Pic1Tex5"))->accessibleName().isEmpty());
    EXPECT_FALSE(ui.field(QStringLiteral("Pic2Frm3Pic2Tex3"))->accessibleName().isEmpty());
}

TEST(RatePage, StartsWithTheEqualPanelAndOnePeriodListed) {
    WindowDriver ui;
    EXPECT_TRUE(ui.find<QRadioButton>(QStringLiteral("Pic2frm3Op1"))->isChecked());
    EXPECT_FALSE(ui.find<QRadioButton>(QStringLiteral("Pic2frm3Op2"))->isChecked());
    EXPECT_FALSE(ui.find(QStringLiteral("Pic2Frm3Pic1"))->isHidden());
    EXPECT_TRUE(ui.find(QStringLiteral("Pic2Frm3Pic2"))->isHidden());
    auto* list = ui.find<QComboBox>(QStringLiteral("Pic2Frm3Pic2Combo1"));
    EXPECT_FALSE(list->isEditable());
    ASSERT_EQ(list->count(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(list->itemText(i), QString::number(i + 1));
    EXPECT_EQ(list->currentText(), QStringLiteral("1"));
}

TEST(RatePage, TabKeyFollowsTheTabIndexes) {
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    const QStringList frames{"Pic2Frm1Tex1", "Pic2Frm1Tex2", "Pic2Frm1Tex3", "Pic2Frm1Com1",
                             "Pic2Frm1Com2", "Pic2Frm2Tex4", "Pic2Frm2Tex3", "Pic2Frm2Tex2",
                             "Pic2Frm2Tex1", "Pic2Frm2Com1", "Pic2Frm2Com2", "Pic2frm3Op1"};
    const QStringList equal{"Pic2Frm3Pic1Tex1", "Pic2Frm3Pic1Tex2", "Pic2Frm3Pic1Tex3",
                            "Pic2Frm3Pic1Tex4", "Pic2Frm3Pic1Com2", "Pic2Frm3Pic1Com3",
                            "Pic2Frm3Pic1Tex5", "Pic2Frm3Pic1Com1"};
    EXPECT_EQ(ui.tabRound(), frames + equal);
    ui.click(QStringLiteral("Pic2frm3Op2"));
    QStringList unequal = frames;
    unequal.back() = QStringLiteral("Pic2frm3Op2");
    const QStringList panel{"Pic2Frm3Pic2Combo1", "Pic2Frm3Pic2Tex2", "Pic2Frm3Pic2Tex1",
                            "Pic2Frm3Pic2Com1",   "Pic2Frm3Pic2Com2", "Pic2Frm3Pic2Tex3",
                            "Pic2Frm3Pic2Com3"};
    EXPECT_EQ(ui.tabRound(), unequal + panel);
}

// ---- Nominal and effective rates -------------------------------------------------------

TEST(RateConversionFrame, ConvertsEitherWayIntoTheOtherRateField) {
    expectResults({
        {{{"Pic2Frm1Tex1", "12"}, {"Pic2Frm1Tex3", "12"}},
         "Pic2Frm1Com2",
         {},
         "Pic2Frm1Tex2",
         " 12.6825"},
        {{{"Pic2Frm1Tex2", "12.6825"}, {"Pic2Frm1Tex3", "12"}},
         "Pic2Frm1Com1",
         {},
         "Pic2Frm1Tex1",
         " 12"},
        {{{"Pic2Frm1Tex1", "6"}, {"Pic2Frm1Tex3", "4"}},
         "Pic2Frm1Com2",
         {},
         "Pic2Frm1Tex2",
         " 6.136355"},
        {{{"Pic2Frm1Tex1", "8"}, {"Pic2Frm1Tex3", "2"}},
         "Pic2Frm1Com2",
         {},
         "Pic2Frm1Tex2",
         " 8.16"},
        {{{"Pic2Frm1Tex1", "5"}, {"Pic2Frm1Tex3", "1"}}, "Pic2Frm1Com2", {}, "Pic2Frm1Tex2", " 5"},
        {{{"Pic2Frm1Tex2", "5"}, {"Pic2Frm1Tex3", "1"}}, "Pic2Frm1Com1", {}, "Pic2Frm1Tex1", " 5"},
        {{{"Pic2Frm1Tex1", "10"}, {"Pic2Frm1Tex3", "0.5"}},
         "Pic2Frm1Com2",
         {},
         "Pic2Frm1Tex2",
         " 9.544512"},
        {{{"Pic2Frm1Tex1", "10"}, {"Pic2Frm1Tex3", "1000000"}},
         "Pic2Frm1Com2",
         {},
         "Pic2Frm1Tex2",
         " 10.51709"},
        {{{"Pic2Frm1Tex1", "100"}, {"Pic2Frm1Tex3", "365"}},
         "Pic2Frm1Com2",
         {},
         "Pic2Frm1Tex2",
         " 171.4567"},
        {{{"Pic2Frm1Tex1", "-10"}, {"Pic2Frm1Tex3", "-2"}},
         "Pic2Frm1Com2",
         {},
         "Pic2Frm1Tex2",
         "-9.297052"},
        {{{"Pic2Frm1Tex2", "-50"}, {"Pic2Frm1Tex3", "-2"}},
         "Pic2Frm1Com1",
         {},
         "Pic2Frm1Tex1",
         "-82.84271"},
    });
}

TEST(RateConversionFrame, LeavesTheOtherFieldsAsTyped) {
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    ui.type(QStringLiteral("Pic2Frm1Tex1"), QStringLiteral("12"));
    ui.type(QStringLiteral("Pic2Frm1Tex2"), QStringLiteral("99"));
    ui.type(QStringLiteral("Pic2Frm1Tex3"), QStringLiteral("12"));
    ui.click(QStringLiteral("Pic2Frm1Com2"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm1Tex1")), QStringLiteral("12"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm1Tex2")), QStringLiteral(" 12.6825"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm1Tex3")), QStringLiteral("12"));
    ui.type(QStringLiteral("Pic2Frm1Tex2"), QStringLiteral("8.16"));
    ui.type(QStringLiteral("Pic2Frm1Tex3"), QStringLiteral("2"));
    ui.click(QStringLiteral("Pic2Frm1Com1"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm1Tex1")), QStringLiteral(" 8"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm1Tex2")), QStringLiteral("8.16"));
}

TEST(RateConversionFrame, ARejectedPressClearsAllThreeFields) {
    const struct {
        const char* rate;
        const char* m;
        const char* button;
    } rejected[] = {
        {"12", "", "Pic2Frm1Com2"},  {"12", "0", "Pic2Frm1Com2"}, {"12", "-2", "Pic2Frm1Com2"},
        {"-5", "4", "Pic2Frm1Com1"}, {"", "4", "Pic2Frm1Com1"},
    };
    for (const auto& r : rejected) {
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        // The button reads the rate field it does not write; the other one holds a leftover.
        const bool toEffective = QString::fromLatin1(r.button) == "Pic2Frm1Com2";
        ui.type(QStringLiteral(u"Pic2Frm1Tex1"),
                toEffective ? QString::fromLatin1(r.rate) : QStringLiteral("1"));
        ui.type(QStringLiteral(u"Pic2Frm1Tex2"),
                toEffective ? QStringLiteral("1") : QString::fromLatin1(r.rate));
        ui.type(QStringLiteral("Pic2Frm1Tex3"), QString::fromLatin1(r.m));
        const auto boxes = ui.click(QString::fromLatin1(r.button));
        ASSERT_EQ(boxes.size(), 1u) << r.rate << " " << r.m;
        EXPECT_EQ(boxes[0].text, QStringLiteral("请重新输入数据"));
        for (const char* field : {"Pic2Frm1Tex1", "Pic2Frm1Tex2", "Pic2Frm1Tex3"})
            EXPECT_EQ(ui.text(QString::fromLatin1(field)), QString()) << field;
        EXPECT_EQ(ui.focused(), QStringLiteral("Pic2Frm1Tex1"));
    }
}

TEST(RateConversionFrame, SaysWhyARateHasNoValue) {
    expectMessage({
        {{{"Pic2Frm1Tex2", "-100"}, {"Pic2Frm1Tex3", "-2"}},
         "Pic2Frm1Com1",
         {},
         "Pic2Frm1Tex1",
         "输入数据超出计算范围"},
        {{{"Pic2Frm1Tex2", "-250"}, {"Pic2Frm1Tex3", "-2"}},
         "Pic2Frm1Com1",
         {},
         "Pic2Frm1Tex1",
         "输入数据超出计算范围"},
        {{{"Pic2Frm1Tex1", "1E+38"}, {"Pic2Frm1Tex3", "2"}},
         "Pic2Frm1Com2",
         {},
         "Pic2Frm1Tex2",
         "计算结果超出范围"},
        {{{"Pic2Frm1Tex1", "1E+39"}, {"Pic2Frm1Tex3", "2"}},
         "Pic2Frm1Com2",
         {},
         "Pic2Frm1Tex2",
         "输入数据超出计算范围"},
    });
}

// ---- Rate of a single sum --------------------------------------------------------------

TEST(SingleSumRateFrame, FindsTheRateOfTheWorkedExamples) {
    const struct {
        const char *pv, *fv, *n, *expected;
    } cases[] = {
        {"100", "200", "10", " 7.177346"},   {"1000", "1610.51", "5", " 10"},
        {"100", "121", "2", " 10"},          {"200", "100", "10", "-6.696701"},
        {"100", "100", "3", " 0"},           {"100", "200", "0.5", " 300"},
        {"-100", "-200", "10", " 7.177346"}, {"100", "-200", "-1", "-150"},
    };
    std::vector<Press> presses;
    for (const auto& c : cases)
        presses.push_back({{{"Pic2Frm2Tex2", c.pv}, {"Pic2Frm2Tex1", c.fv}, {"Pic2Frm2Tex3", c.n}},
                           "Pic2Frm2Com1",
                           {},
                           "Pic2Frm2Tex4",
                           c.expected});
    expectResults(presses);
}

TEST(SingleSumRateFrame, RejectedInputAndTheResetButtonClearTheFrame) {
    const struct {
        const char *pv, *fv, *n;
    } rejected[] = {
        {"", "200", "10"}, {"100", "200", "0"}, {"100", "-200", "10"}, {"100", "200", "abc"}};
    const QStringList fields{"Pic2Frm2Tex1", "Pic2Frm2Tex2", "Pic2Frm2Tex3", "Pic2Frm2Tex4"};
    for (const auto& r : rejected) {
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        ui.type(QStringLiteral("Pic2Frm2Tex2"), QString::fromLatin1(r.pv));
        ui.type(QStringLiteral("Pic2Frm2Tex1"), QString::fromLatin1(r.fv));
        ui.type(QStringLiteral("Pic2Frm2Tex3"), QString::fromLatin1(r.n));
        ui.type(QStringLiteral("Pic2Frm2Tex4"), QStringLiteral("7"));
        const auto boxes = ui.click(QStringLiteral("Pic2Frm2Com1"));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("请重新输入数据"));
        expectClearedAndFocused(ui, fields, "Pic2Frm2Tex1");
    }
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    for (const QString& field : fields)
        ui.type(field, QStringLiteral("5"));
    EXPECT_TRUE(ui.click(QStringLiteral("Pic2Frm2Com2")).empty());
    expectClearedAndFocused(ui, fields, "Pic2Frm2Tex1");
}

TEST(SingleSumRateFrame, SaysWhyARateHasNoValue) {
    expectMessage({
        {{{"Pic2Frm2Tex2", "100"}, {"Pic2Frm2Tex1", "-200"}, {"Pic2Frm2Tex3", "-2"}},
         "Pic2Frm2Com1",
         {},
         "Pic2Frm2Tex4",
         "输入数据超出计算范围"},
        {{{"Pic2Frm2Tex2", "1E-30"}, {"Pic2Frm2Tex1", "1E+30"}, {"Pic2Frm2Tex3", "0.1"}},
         "Pic2Frm2Com1",
         {},
         "Pic2Frm2Tex4",
         "计算结果超出范围"},
    });
}

// ---- Equal-amount panel ----------------------------------------------------------------

Press equalPress(const char* amount, const char* periods, const char* target, bool fromPresent,
                 const char* expected) {
    return {{{"Pic2Frm3Pic1Tex1", amount},
             {"Pic2Frm3Pic1Tex2", periods},
             {fromPresent ? "Pic2Frm3Pic1Tex4" : "Pic2Frm3Pic1Tex3", target}},
            fromPresent ? "Pic2Frm3Pic1Com2" : "Pic2Frm3Pic1Com1",
            {},
            "Pic2Frm3Pic1Tex5",
            expected};
}

TEST(EqualSeriesPanel, FindsTheRateOfTheWorkedExamples) {
    constexpr bool PV = true, FV = false;
    expectResults({
        equalPress("100", "10", "700", PV, " 7.07522"),
        equalPress("100", "10", "1500", FV, " 7.251078"),
        equalPress("100", "1", "50", PV, " 100"),
        equalPress("100", "1", "200", FV, " 100"),
        equalPress("100", "1", "100", PV, " 0"),
        equalPress("100", "1", "120", PV, "-20.20004"),
        equalPress("100", "10", "1000", FV, " 0"),
        equalPress("100", "10", "900", FV, "-1.873275"),
        // Periods are rounded to a whole count, halves to even.
        equalPress("100", "2.5", "150", PV, " 21.52774"),
        equalPress("100", "3.5", "500", FV, " 9.126999"),
        // A negative amount with a negative target reads as the positive pair.
        equalPress("-100", "1", "-50", PV, " 100"),
        equalPress("-100", "10", "-700", PV, " 7.07522"),
        equalPress("-100", "10", "-1500", FV, " 7.251078"),
    });
}

TEST(EqualSeriesPanel, EachSearchReadsOnlyItsOwnTarget) {
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    ui.type(QStringLiteral("Pic2Frm3Pic1Tex1"), QStringLiteral("100"));
    ui.type(QStringLiteral("Pic2Frm3Pic1Tex2"), QStringLiteral("10"));
    ui.type(QStringLiteral("Pic2Frm3Pic1Tex3"), QStringLiteral("1500"));
    ui.type(QStringLiteral("Pic2Frm3Pic1Tex4"), QStringLiteral("700"));
    ui.click(QStringLiteral("Pic2Frm3Pic1Com2"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic1Tex5")), QStringLiteral(" 7.07522"));
    ui.click(QStringLiteral("Pic2Frm3Pic1Com1"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic1Tex5")), QStringLiteral(" 7.251078"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic1Tex3")), QStringLiteral("1500"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic1Tex4")), QStringLiteral("700"));
}

TEST(EqualSeriesPanel, RejectedInputAndTheResetButtonClearThePanel) {
    const QStringList fields{"Pic2Frm3Pic1Tex1", "Pic2Frm3Pic1Tex2", "Pic2Frm3Pic1Tex3",
                             "Pic2Frm3Pic1Tex4", "Pic2Frm3Pic1Tex5"};
    const struct {
        const char *amount, *periods, *target, *button;
    } rejected[] = {
        {"100", "0", "700", "Pic2Frm3Pic1Com2"},   {"100", "0.4", "700", "Pic2Frm3Pic1Com2"},
        {"", "10", "700", "Pic2Frm3Pic1Com2"},     {"100", "10", "", "Pic2Frm3Pic1Com1"},
        {"-100", "10", "700", "Pic2Frm3Pic1Com2"}, {"-100", "-10", "-1500", "Pic2Frm3Pic1Com1"},
    };
    for (const auto& r : rejected) {
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        ui.type(QStringLiteral("Pic2Frm3Pic1Tex1"), QString::fromLatin1(r.amount));
        ui.type(QStringLiteral("Pic2Frm3Pic1Tex2"), QString::fromLatin1(r.periods));
        ui.type(QStringLiteral("Pic2Frm3Pic1Tex3"), QString::fromLatin1(r.target));
        ui.type(QStringLiteral("Pic2Frm3Pic1Tex4"), QString::fromLatin1(r.target));
        ui.type(QStringLiteral("Pic2Frm3Pic1Tex5"), QStringLiteral("7"));
        const auto boxes = ui.click(QString::fromLatin1(r.button));
        ASSERT_EQ(boxes.size(), 1u) << r.amount << " " << r.periods << " " << r.target;
        EXPECT_EQ(boxes[0].text, QStringLiteral("请重新输入数据"));
        expectClearedAndFocused(ui, fields, "Pic2Frm3Pic1Tex1");
    }
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    for (const QString& field : fields)
        ui.type(field, QStringLiteral("5"));
    EXPECT_TRUE(ui.click(QStringLiteral("Pic2Frm3Pic1Com3")).empty());
    expectClearedAndFocused(ui, fields, "Pic2Frm3Pic1Tex1");
}

TEST(EqualSeriesPanel, SaysWhyThereIsNoRate) {
    constexpr bool PV = true, FV = false;
    const char* noResult = "在搜索范围内找不到结果";
    const char* badInput = "输入数据超出计算范围";
    expectMessage({
        equalPress("100", "1", "0.5", PV, noResult),
        // A negative count passes with exactly one negative value; its sums are empty.
        equalPress("-100", "-3", "50", PV, noResult),
        equalPress("100", "-3", "-50", FV, noResult),
        // A term counter cannot step past 32767; 32768 is no 16-bit count at all.
        equalPress("1", "32767", "1", PV, badInput),
        equalPress("1", "32768", "1", PV, badInput),
        equalPress("1E+39", "1", "1", PV, badInput),
        equalPress("1", "30000", "1E+38", FV, "计算结果超出范围"),
    });
}

// ---- Switching panels ------------------------------------------------------------------

TEST(SeriesFrame, OptionsSwitchThePanelsWhichKeepTheirTexts) {
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    QWidget* equal = ui.find(QStringLiteral("Pic2Frm3Pic1"));
    QWidget* unequal = ui.find(QStringLiteral("Pic2Frm3Pic2"));
    ui.type(QStringLiteral("Pic2Frm3Pic1Tex1"), QStringLiteral("100"));
    ui.field(QStringLiteral("Pic2Frm3Pic1Tex5"))->setText(QStringLiteral(" 7.07522"));
    ui.click(QStringLiteral("Pic2frm3Op2"));
    EXPECT_TRUE(equal->isHidden());
    EXPECT_FALSE(unequal->isHidden());
    ui.type(QStringLiteral("Pic2Frm3Pic2Tex2"), QStringLiteral("500"));
    ui.find<QComboBox>(QStringLiteral("Pic2Frm3Pic2Combo1"))->setCurrentIndex(2);
    ui.click(QStringLiteral("Pic2frm3Op1"));
    EXPECT_FALSE(equal->isHidden());
    EXPECT_TRUE(unequal->isHidden());
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic1Tex1")), QStringLiteral("100"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic1Tex5")), QStringLiteral(" 7.07522"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic2Tex2")), QStringLiteral("500"));
    EXPECT_EQ(ui.find<QComboBox>(QStringLiteral("Pic2Frm3Pic2Combo1"))->currentText(),
              QStringLiteral("3"));
}

// ---- Unequal-amount panel --------------------------------------------------------------

// Picks n periods in the list, types the target and presses its button, answering the prompts.
Press unequalPress(const char* target, bool fromPresent, Answers amounts, const char* expected) {
    return {{{fromPresent ? "Pic2Frm3Pic2Tex2" : "Pic2Frm3Pic2Tex1", target}},
            fromPresent ? "Pic2Frm3Pic2Com2" : "Pic2Frm3Pic2Com1",
            std::move(amounts),
            "Pic2Frm3Pic2Tex3",
            expected};
}

std::vector<SeenBox> pressUnequal(WindowDriver& ui, const Press& p) {
    ui.chooseTab(kRatePage);
    ui.click(QStringLiteral("Pic2frm3Op2"));
    ui.find<QComboBox>(QStringLiteral("Pic2Frm3Pic2Combo1"))
        ->setCurrentIndex(static_cast<int>(p.answers.size()) - 1);
    for (const auto& [field, text] : p.typed)
        ui.type(QString::fromLatin1(field), QString::fromUtf8(text));
    return ui.click(QString::fromLatin1(p.button), p.answers);
}

TEST(UnequalSeriesPanel, FindsTheRateOfTheWorkedExamples) {
    constexpr bool PV = true, FV = false;
    const Answers rising{"100", "200", "300"};
    const Press presses[] = {
        unequalPress("500", PV, rising, " 8.210962"),
        unequalPress("700", FV, rising, " 9.535397"),
        unequalPress("600", FV, rising, " 0"),
        unequalPress("500", FV, rising, "-9.95014"),
        unequalPress("700", PV, rising, "-7.270662"),
        unequalPress("700", FV, {"300", "200", "100"}, " 6.774186"),
        unequalPress("50", PV, {"100"}, " 100"),
        unequalPress("200", FV, {"100"}, " 100"),
        unequalPress("300", FV, {"100", "-50", "200"}, " 11.61584"),
        // An empty answer, a text without a number and a cancelled prompt all read as 0.
        unequalPress("500", PV, {"100", "", "200", "abc", std::nullopt, "300"}, " 4.576073"),
    };
    for (const Press& p : presses) {
        WindowDriver ui;
        const auto boxes = pressUnequal(ui, p);
        EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic2Tex3")), QString::fromUtf8(p.expected))
            << p.button << " " << p.typed.back().second;
        const int n = static_cast<int>(p.answers.size());
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(n)) << p.typed.back().second;
        QStringList texts;
        for (const SeenBox& box : boxes) {
            EXPECT_EQ(box.kind, QStringLiteral("input"));
            EXPECT_EQ(box.title, QString());
            EXPECT_EQ(box.defaultText, QStringLiteral("0"));
            texts << box.text;
        }
        EXPECT_EQ(texts, prompts(n));
    }
}

TEST(UnequalSeriesPanel, AsksForAllTwentyAmounts) {
    WindowDriver ui;
    Answers amounts(20, QStringLiteral("100"));
    const auto boxes = pressUnequal(ui, unequalPress("1000", true, amounts, ""));
    ASSERT_EQ(boxes.size(), 20u);
    EXPECT_EQ(boxes.front().text, QStringLiteral("请输入第1期的金额"));
    EXPECT_EQ(boxes.back().text, QStringLiteral("请输入第20期的金额"));
    EXPECT_FALSE(ui.text(QStringLiteral("Pic2Frm3Pic2Tex3")).isEmpty());
}

TEST(UnequalSeriesPanel, AmountsNoneAboveZeroFindNoRate) {
    for (bool fromPresent : {true, false}) {
        for (const Answers& amounts : {Answers{"-100", "-200", "-300"}, Answers{"0", "-1"}}) {
            WindowDriver ui;
            ui.field(QStringLiteral("Pic2Frm3Pic2Tex3"))->setText(QStringLiteral("old"));
            const auto boxes = pressUnequal(ui, unequalPress("500", fromPresent, amounts, ""));
            ASSERT_EQ(boxes.size(), amounts.size() + 1);
            EXPECT_EQ(boxes.back().kind, QStringLiteral("message"));
            EXPECT_EQ(boxes.back().text, QStringLiteral("在搜索范围内找不到结果"));
            EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic2Tex3")), QString());
            EXPECT_EQ(ui.text(fromPresent ? QStringLiteral("Pic2Frm3Pic2Tex2")
                                          : QStringLiteral("Pic2Frm3Pic2Tex1")),
                      QStringLiteral("500"));
        }
    }
}

TEST(UnequalSeriesPanel, SaysWhyThereIsNoRate) {
    const struct {
        Press press;
        const char* message;
    } cases[] = {
        {unequalPress("0.5", true, {"100"}, ""), "在搜索范围内找不到结果"},
        {unequalPress("500", true, {"100", "1E+39"}, ""), "输入数据超出计算范围"},
        {unequalPress("3E+38", false, {"3E+38", "3E+38"}, ""), "计算结果超出范围"},
    };
    for (const auto& c : cases) {
        WindowDriver ui;
        const auto boxes = pressUnequal(ui, c.press);
        ASSERT_EQ(boxes.size(), c.press.answers.size() + 1);
        EXPECT_EQ(boxes.back().text, QString::fromUtf8(c.message));
        EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic2Tex3")), QString());
    }
}

// The target is checked before any prompt; the reset keeps the last result.
TEST(UnequalSeriesPanel, RejectedTargetAndResetKeepTheResult) {
    for (const char* target : {"", "0", "-500", "abc"}) {
        for (const char* button : {"Pic2Frm3Pic2Com1", "Pic2Frm3Pic2Com2"}) {
            WindowDriver ui;
            ui.chooseTab(kRatePage);
            ui.click(QStringLiteral("Pic2frm3Op2"));
            ui.find<QComboBox>(QStringLiteral("Pic2Frm3Pic2Combo1"))->setCurrentIndex(4);
            const bool fromFuture = QString::fromLatin1(button) == "Pic2Frm3Pic2Com1";
            ui.type(QStringLiteral("Pic2Frm3Pic2Tex1"),
                    fromFuture ? QString::fromLatin1(target) : QStringLiteral("700"));
            ui.type(QStringLiteral("Pic2Frm3Pic2Tex2"),
                    fromFuture ? QStringLiteral("500") : QString::fromLatin1(target));
            ui.field(QStringLiteral("Pic2Frm3Pic2Tex3"))->setText(QStringLiteral(" 8.210962"));
            const auto boxes = ui.click(QString::fromLatin1(button));
            ASSERT_EQ(boxes.size(), 1u) << target << " " << button;
            EXPECT_EQ(boxes[0].kind, QStringLiteral("message"));
            EXPECT_EQ(boxes[0].text, QStringLiteral("请重新输入数据"));
            EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic2Tex1")), QString());
            EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic2Tex2")), QString());
            EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic2Tex3")), QStringLiteral(" 8.210962"));
            EXPECT_EQ(ui.find<QComboBox>(QStringLiteral("Pic2Frm3Pic2Combo1"))->currentText(),
                      QStringLiteral("1"));
            EXPECT_EQ(ui.focused(), QStringLiteral("Pic2Frm3Pic2Tex1"));
        }
    }
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    ui.click(QStringLiteral("Pic2frm3Op2"));
    ui.find<QComboBox>(QStringLiteral("Pic2Frm3Pic2Combo1"))->setCurrentIndex(19);
    ui.type(QStringLiteral("Pic2Frm3Pic2Tex1"), QStringLiteral("700"));
    ui.type(QStringLiteral("Pic2Frm3Pic2Tex2"), QStringLiteral("500"));
    ui.field(QStringLiteral("Pic2Frm3Pic2Tex3"))->setText(QStringLiteral(" 8.210962"));
    EXPECT_TRUE(ui.click(QStringLiteral("Pic2Frm3Pic2Com3")).empty());
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic2Tex1")), QString());
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic2Tex2")), QString());
    EXPECT_EQ(ui.text(QStringLiteral("Pic2Frm3Pic2Tex3")), QStringLiteral(" 8.210962"));
    EXPECT_EQ(ui.find<QComboBox>(QStringLiteral("Pic2Frm3Pic2Combo1"))->currentText(),
              QStringLiteral("1"));
    EXPECT_EQ(ui.focused(), QStringLiteral("Pic2Frm3Pic2Tex1"));
}

} // namespace
