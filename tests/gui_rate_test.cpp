#include "common/Messages.h"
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
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRatePage = 2;

// After a reset: every one of the fields empty, and the focus in the first of the group.
void expectClearedAndFocused(WindowDriver& ui, const QStringList& fields, const char* focus) {
    for (const QString& field : fields)
        EXPECT_EQ(ui.text(field), QString()) << field.toStdString();
    EXPECT_EQ(ui.focused(), QString::fromLatin1(focus));
}

// A press whose sign check fails: the retry message alone, then the group reset.
void expectRetryAndCleared(WindowDriver& ui, const char* button, const QStringList& fields,
                           const char* focus) {
    const auto boxes = ui.click(QString::fromLatin1(button));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kRetryText);
    expectClearedAndFocused(ui, fields, focus);
}

// The reset button empties every field of its group, with no box, whatever they held.
void expectResetButtonClears(const char* resetButton, const QStringList& fields,
                             const char* focus) {
    WindowDriver ui;
    ui.chooseTab(kRatePage);
    for (const QString& field : fields)
        ui.type(field, QStringLiteral("5"));
    EXPECT_TRUE(ui.click(QString::fromLatin1(resetButton)).empty());
    expectClearedAndFocused(ui, fields, focus);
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
        SCOPED_TRACE(std::string(r.button) + " rate " + r.rate + ", m " + r.m);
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
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, kRetryText);
        for (const char* field : {"Pic2Frm1Tex1", "Pic2Frm1Tex2", "Pic2Frm1Tex3"})
            EXPECT_EQ(ui.text(QString::fromLatin1(field)), QString()) << field;
        EXPECT_EQ(ui.focused(), QStringLiteral("Pic2Frm1Tex1"));
    }
}

// ---- Rate of a single sum --------------------------------------------------------------

TEST(SingleSumRateFrame, RejectedInputAndTheResetButtonClearTheFrame) {
    const struct {
        const char *pv, *fv, *n;
    } rejected[] = {
        {"", "200", "10"}, {"100", "200", "0"}, {"100", "-200", "10"}, {"100", "200", "abc"}};
    const QStringList fields{"Pic2Frm2Tex1", "Pic2Frm2Tex2", "Pic2Frm2Tex3", "Pic2Frm2Tex4"};
    for (const auto& r : rejected) {
        SCOPED_TRACE(std::string("present ") + r.pv + ", future " + r.fv + ", n " + r.n);
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        ui.type(QStringLiteral("Pic2Frm2Tex2"), QString::fromLatin1(r.pv));
        ui.type(QStringLiteral("Pic2Frm2Tex1"), QString::fromLatin1(r.fv));
        ui.type(QStringLiteral("Pic2Frm2Tex3"), QString::fromLatin1(r.n));
        ui.type(QStringLiteral("Pic2Frm2Tex4"), QStringLiteral("7"));
        expectRetryAndCleared(ui, "Pic2Frm2Com1", fields, "Pic2Frm2Tex1");
    }
    expectResetButtonClears("Pic2Frm2Com2", fields, "Pic2Frm2Tex1");
}

// ---- Equal-amount panel ----------------------------------------------------------------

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
        SCOPED_TRACE(std::string(r.button) + " amount " + r.amount + ", n " + r.periods +
                     ", target " + r.target);
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        ui.type(QStringLiteral("Pic2Frm3Pic1Tex1"), QString::fromLatin1(r.amount));
        ui.type(QStringLiteral("Pic2Frm3Pic1Tex2"), QString::fromLatin1(r.periods));
        ui.type(QStringLiteral("Pic2Frm3Pic1Tex3"), QString::fromLatin1(r.target));
        ui.type(QStringLiteral("Pic2Frm3Pic1Tex4"), QString::fromLatin1(r.target));
        ui.type(QStringLiteral("Pic2Frm3Pic1Tex5"), QStringLiteral("7"));
        expectRetryAndCleared(ui, r.button, fields, "Pic2Frm3Pic1Tex1");
    }
    expectResetButtonClears("Pic2Frm3Pic1Com3", fields, "Pic2Frm3Pic1Tex1");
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

// One prompt per period in the list, each with an empty title and "0" to start from; the
// amounts answered are the series the rate is found for.
TEST(UnequalSeriesPanel, AsksForTheAmountOfEveryPeriodInTheList) {
    for (int count : {1, 3, 20}) {
        SCOPED_TRACE(count);
        WindowDriver ui;
        ui.chooseTab(kRatePage);
        ui.click(QStringLiteral("Pic2frm3Op2"));
        ui.chooseItem(QStringLiteral("Pic2Frm3Pic2Combo1"), count - 1);
        ui.type(QStringLiteral("Pic2Frm3Pic2Tex2"), QStringLiteral("50"));
        const auto boxes =
            ui.click(QStringLiteral("Pic2Frm3Pic2Com2"), Answers(count, QStringLiteral("100")));
        QStringList texts;
        for (const SeenBox& box : boxes) {
            EXPECT_EQ(box.kind, QStringLiteral("input"));
            EXPECT_EQ(box.title, QString());
            EXPECT_EQ(box.defaultText, QStringLiteral("0"));
            texts << box.text;
        }
        EXPECT_EQ(texts, prompts(count));
        EXPECT_FALSE(ui.text(QStringLiteral("Pic2Frm3Pic2Tex3")).isEmpty());
    }
}

// The target is checked before any prompt; the reset keeps the last result.
TEST(UnequalSeriesPanel, RejectedTargetAndResetKeepTheResult) {
    for (const char* target : {"", "0", "-500", "abc"}) {
        for (const char* button : {"Pic2Frm3Pic2Com1", "Pic2Frm3Pic2Com2"}) {
            SCOPED_TRACE(std::string(button) + " target " + target);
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
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].kind, QStringLiteral("message"));
            EXPECT_EQ(boxes[0].text, kRetryText);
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
