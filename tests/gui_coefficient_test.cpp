#include "common/Messages.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kRetry = QStringLiteral("请重新输入数据");
const QString kInputOutOfRange = ReasonText(calc::Reason::InputOutOfRange);
const QString kResultOutOfRange = ReasonText(calc::Reason::ResultOutOfRange);

QString name(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// The window with the coefficient page in view.
struct CoefficientPage : WindowDriver {
    CoefficientPage() { chooseTab(1); }

    bool checked(const char* option) { return find<QRadioButton>(name(option))->isChecked(); }
    bool enabled(const char* control) { return find(name(control))->isEnabled(); }
    bool shown(const char* control) { return !find(name(control))->isHidden(); }
    // Clicks a button and gives back the texts of the boxes it opened.
    QStringList press(const char* button) {
        QStringList texts;
        for (const SeenBox& box : click(name(button)))
            texts << box.text;
        return texts;
    }
};

// What a press shows: the result text, and the message when there is one instead.
struct Shown {
    const char* result;
    QString message = {};
};

void expectShown(CoefficientPage& ui, const char* resultField, const QStringList& boxes,
                 const Shown& expected, int row) {
    EXPECT_EQ(ui.text(name(resultField)), QString::fromUtf8(expected.result)) << "row " << row;
    const QStringList messages =
        expected.message.isEmpty() ? QStringList() : QStringList{expected.message};
    EXPECT_EQ(boxes, messages) << "row " << row;
}

TEST(CoefficientPage, StartsCompoundAndOrdinaryWithEmptyFields) {
    CoefficientPage ui;
    EXPECT_TRUE(ui.checked("Pic1Frm1Op2"));
    EXPECT_FALSE(ui.checked("Pic1Frm1Op1"));
    EXPECT_TRUE(ui.checked("Pic1Frm2Op1"));
    EXPECT_TRUE(ui.enabled("Pic1Frm2Com1"));
    EXPECT_TRUE(ui.enabled("Pic1Frm2Tex2"));
    EXPECT_FALSE(ui.shown("Pic1Frm2Lab3"));
    EXPECT_FALSE(ui.shown("Pic1Frm2Tex4"));
    for (const char* field :
         {"Pic1Frm1Tex1", "Pic1Frm1Tex2", "Pic1Frm1Tex3", "Pic1Frm2Tex1", "Pic1Frm2Tex2",
          "Pic1Frm2Tex3", "Pic1Frm2Tex4", "Pic1Frm3Tex1", "Pic1Frm3Tex2", "Pic1Frm3Tex3"})
        EXPECT_EQ(ui.text(name(field)), QString()) << field;
    for (const char* result : {"Pic1Frm1Tex3", "Pic1Frm2Tex3", "Pic1Frm3Tex3"})
        EXPECT_TRUE(ui.field(name(result))->alignment() & Qt::AlignHCenter) << result;
}

// The Tab key from the tab strip over the page follows the tab indexes of the three groups,
// the hidden deferred-periods field left out. Which option of a group the toolkit stops at
// is its own affair: only the fields and buttons are compared.
TEST(CoefficientPage, TabKeyFollowsTheTabIndexes) {
    CoefficientPage ui;
    QStringList visited = ui.tabRound();
    visited.removeIf([](const QString& name) { return name.contains(QStringLiteral("Op")); });
    const QStringList expected = {"Pic1Frm1Tex1", "Pic1Frm1Tex2", "Pic1Frm1Com1", "Pic1Frm1Com2",
                                  "Pic1Frm1Tex3", "Pic1Frm2Tex1", "Pic1Frm2Tex2", "Pic1Frm2Com1",
                                  "Pic1Frm2Com2", "Pic1Frm2Tex3", "Pic1Frm1Com3", "Pic1Frm2Com3",
                                  "Pic1Frm3Tex1", "Pic1Frm3Tex2", "Pic1Frm3Com1", "Pic1Frm3Com2",
                                  "Pic1Frm3Tex3", "Pic1Frm3Com3"};
    EXPECT_EQ(visited, expected);
}

TEST(SingleSumFactors, ShowEachFactorToTheDigit) {
    const struct {
        const char* option; // "Pic1Frm1Op1" simple, "Pic1Frm1Op2" compound
        const char* rate;
        const char* periods;
        const char* button; // Com1 future value, Com2 present value
        Shown shown;
    } rows[] = {
        {"Pic1Frm1Op2", "10", "10", "Pic1Frm1Com1", {" 2.593743"}},
        {"Pic1Frm1Op2", "10", "10", "Pic1Frm1Com2", {"0 .3855433"}},
        {"Pic1Frm1Op1", "10", "10", "Pic1Frm1Com1", {" 2"}},
        {"Pic1Frm1Op1", "10", "10", "Pic1Frm1Com2", {"0 .5"}},
        {"Pic1Frm1Op2", "5", "3", "Pic1Frm1Com1", {" 1.157625"}},
        {"Pic1Frm1Op2", "5", "3", "Pic1Frm1Com2", {"0 .8638376"}},
        {"Pic1Frm1Op1", "5", "3", "Pic1Frm1Com1", {" 1.15"}},
        {"Pic1Frm1Op1", "5", "3", "Pic1Frm1Com2", {"0 .8695652"}},
        {"Pic1Frm1Op2", "6", "2.5", "Pic1Frm1Com1", {" 1.156817"}},
        {"Pic1Frm1Op2", "6", "2.5", "Pic1Frm1Com2", {"0 .864441"}},
        {"Pic1Frm1Op1", "-10", "-10", "Pic1Frm1Com1", {" 2"}},
        {"Pic1Frm1Op1", "-10", "-10", "Pic1Frm1Com2", {"0 .5"}},
        {"Pic1Frm1Op2", "-10", "-10", "Pic1Frm1Com1", {" 2.867972"}},
        {"Pic1Frm1Op2", "-10", "-10", "Pic1Frm1Com2", {"0 .3486784"}},
        // A negative base with whole periods has a real power; with fractional ones not.
        {"Pic1Frm1Op2", "-150", "-2", "Pic1Frm1Com1", {" 4"}},
        {"Pic1Frm1Op2", "-150", "-2", "Pic1Frm1Com2", {"0 .25"}},
        {"Pic1Frm1Op2", "-150", "-2.5", "Pic1Frm1Com1", {"", kInputOutOfRange}},
        {"Pic1Frm1Op2", "-100", "-2", "Pic1Frm1Com1", {"", kInputOutOfRange}},
        {"Pic1Frm1Op2", "100", "200", "Pic1Frm1Com1", {"", kResultOutOfRange}},
        {"Pic1Frm1Op2", "100", "1100", "Pic1Frm1Com2", {"", kResultOutOfRange}},
        {"Pic1Frm1Op1", "1e30", "1e30", "Pic1Frm1Com2", {"", kResultOutOfRange}},
        {"Pic1Frm1Op2", "1e39", "1", "Pic1Frm1Com1", {"", kInputOutOfRange}},
    };
    CoefficientPage ui;
    for (const auto& row : rows) {
        const int index = static_cast<int>(&row - rows);
        ui.type(QStringLiteral("Pic1Frm1Tex3"), QStringLiteral("old"));
        ui.type(QStringLiteral("Pic1Frm1Tex1"), QString::fromLatin1(row.rate));
        ui.type(QStringLiteral("Pic1Frm1Tex2"), QString::fromLatin1(row.periods));
        ui.click(name(row.option));
        expectShown(ui, "Pic1Frm1Tex3", ui.press(row.button), row.shown, index);
        // No message resets the group: the inputs and the option stay.
        EXPECT_EQ(ui.text(QStringLiteral("Pic1Frm1Tex1")), QString::fromLatin1(row.rate)) << index;
        EXPECT_TRUE(ui.checked(row.option)) << index;
    }
}

TEST(AnnuityFactors, ShowEachFactorToTheDigit) {
    const struct {
        const char* kind; // Op1 ordinary, Op2 due, Op3 perpetuity, Op4 deferred
        const char* rate;
        const char* periods;
        const char* deferred; // typed in deferred mode only
        const char* button;   // Com1 future value, Com2 present value
        Shown shown;
    } rows[] = {
        {"Pic1Frm2Op1", "10", "10", "", "Pic1Frm2Com1", {" 15.93742"}},
        {"Pic1Frm2Op2", "10", "10", "", "Pic1Frm2Com1", {" 17.53117"}},
        {"Pic1Frm2Op1", "10", "10", "", "Pic1Frm2Com2", {" 6.144567"}},
        {"Pic1Frm2Op2", "10", "10", "", "Pic1Frm2Com2", {" 6.759024"}},
        {"Pic1Frm2Op3", "10", "", "", "Pic1Frm2Com2", {" 10"}},
        {"Pic1Frm2Op3", "8", "abc", "", "Pic1Frm2Com2", {" 12.5"}},
        {"Pic1Frm2Op4", "10", "10", "3", "Pic1Frm2Com2", {" 4.616504"}},
        {"Pic1Frm2Op4", "10", "10", "2", "Pic1Frm2Com2", {" 5.078155"}},
        {"Pic1Frm2Op1", "12", "1", "", "Pic1Frm2Com2", {" .8928571"}},
        {"Pic1Frm2Op2", "12", "1", "", "Pic1Frm2Com2", {" 1"}},
        {"Pic1Frm2Op1", "12", "1", "", "Pic1Frm2Com1", {" 1"}},
        {"Pic1Frm2Op1", "-10", "-10", "", "Pic1Frm2Com1", {"-18.67972"}},
        {"Pic1Frm2Op4", "10", "", "3", "Pic1Frm2Com2", {" 0"}},
        // Out of domain: 0 / 0, bases of 0 or below, factors single precision cannot hold.
        {"Pic1Frm2Op4", "", "10", "3", "Pic1Frm2Com2", {"", kInputOutOfRange}},
        {"Pic1Frm2Op1", "-150", "-2.5", "", "Pic1Frm2Com1", {"", kInputOutOfRange}},
        {"Pic1Frm2Op4", "-100", "5", "3", "Pic1Frm2Com2", {"", kInputOutOfRange}},
        {"Pic1Frm2Op1", "100", "200", "", "Pic1Frm2Com1", {"", kResultOutOfRange}},
        {"Pic1Frm2Op4", "10", "10", "10000", "Pic1Frm2Com2", {"", kResultOutOfRange}},
        {"Pic1Frm2Op3", "1e-37", "", "", "Pic1Frm2Com2", {"", kResultOutOfRange}},
    };
    CoefficientPage ui;
    for (const auto& row : rows) {
        const int index = static_cast<int>(&row - rows);
        ui.click(QStringLiteral("Pic1Frm2Op1")); // every field but the deferred one usable
        ui.type(QStringLiteral("Pic1Frm2Tex3"), QStringLiteral("old"));
        ui.type(QStringLiteral("Pic1Frm2Tex1"), QString::fromLatin1(row.rate));
        ui.type(QStringLiteral("Pic1Frm2Tex2"), QString::fromLatin1(row.periods));
        ui.click(name(row.kind));
        if (ui.checked("Pic1Frm2Op4"))
            ui.type(QStringLiteral("Pic1Frm2Tex4"), QString::fromLatin1(row.deferred));
        expectShown(ui, "Pic1Frm2Tex3", ui.press(row.button), row.shown, index);
        EXPECT_EQ(ui.text(QStringLiteral("Pic1Frm2Tex1")), QString::fromLatin1(row.rate)) << index;
        EXPECT_TRUE(ui.checked(row.kind)) << index;
    }
}

TEST(ContinuousFactors, ShowEachFactorToTheDigit) {
    const struct {
        const char* rate;
        const char* periods;
        const char* button; // Com1 future value, Com2 present value
        Shown shown;
    } rows[] = {
        {"0.1", "10", "Pic1Frm3Com1", {" 2.718282"}},
        {"0.1", "10", "Pic1Frm3Com2", {"0 .3678795"}},
        {"1", "1", "Pic1Frm3Com1", {" 2.718282"}}, // the rate as typed, not 1 %
        {"1", "1", "Pic1Frm3Com2", {"0 .3678795"}},
        {"0.05", "3", "Pic1Frm3Com1", {" 1.161834"}},
        {"0.05", "3", "Pic1Frm3Com2", {"0 .860708"}},
        {"0.5", "4", "Pic1Frm3Com1", {" 7.389056"}},
        {"0.5", "4", "Pic1Frm3Com2", {"0 .1353353"}},
        {"2", "3", "Pic1Frm3Com1", {" 403.4288"}},
        {"-0.1", "-10", "Pic1Frm3Com1", {" 2.718282"}},
        {"-0.1", "-10", "Pic1Frm3Com2", {"0 .3678795"}},
        // e^100 overflows single precision; e^-87.4 lies below its smallest normal number.
        {"10", "10", "Pic1Frm3Com1", {"", kResultOutOfRange}},
        {"88.75", "1", "Pic1Frm3Com1", {"", kResultOutOfRange}},
        {"87.4", "1", "Pic1Frm3Com2", {"", kResultOutOfRange}},
        {"10", "10", "Pic1Frm3Com2", {"", kResultOutOfRange}},
    };
    CoefficientPage ui;
    for (const auto& row : rows) {
        const int index = static_cast<int>(&row - rows);
        ui.type(QStringLiteral("Pic1Frm3Tex3"), QStringLiteral("old"));
        ui.type(QStringLiteral("Pic1Frm3Tex1"), QString::fromLatin1(row.rate));
        ui.type(QStringLiteral("Pic1Frm3Tex2"), QString::fromLatin1(row.periods));
        expectShown(ui, "Pic1Frm3Tex3", ui.press(row.button), row.shown, index);
        EXPECT_EQ(ui.text(QStringLiteral("Pic1Frm3Tex1")), QString::fromLatin1(row.rate)) << index;
    }
}

// A rejected input and the reset button both clear the group, focus the rate field and
// bring back "复利", so a chosen "单利" is lost.
TEST(SingleSumFactors, RejectionAndResetClearTheGroupAndChooseCompound) {
    const struct {
        const char* rate;
        const char* periods;
        const char* button;
        QStringList messages;
    } rows[] = {
        {"10", "", "Pic1Frm1Com1", {kRetry}},
        {"abc", "10", "Pic1Frm1Com2", {kRetry}},
        {"-10", "10", "Pic1Frm1Com1", {kRetry}},
        {"1e-30", "1e-30", "Pic1Frm1Com2", {kRetry}}, // the product vanishes in single
        {"10", "10", "Pic1Frm1Com3", {}},
    };
    CoefficientPage ui;
    for (const auto& row : rows) {
        const int index = static_cast<int>(&row - rows);
        ui.type(QStringLiteral("Pic1Frm1Tex3"), QStringLiteral(" 2"));
        ui.type(QStringLiteral("Pic1Frm1Tex1"), QString::fromLatin1(row.rate));
        ui.type(QStringLiteral("Pic1Frm1Tex2"), QString::fromLatin1(row.periods));
        ui.click(QStringLiteral("Pic1Frm1Op1"));
        EXPECT_EQ(ui.press(row.button), row.messages) << index;
        for (const char* field : {"Pic1Frm1Tex1", "Pic1Frm1Tex2", "Pic1Frm1Tex3"})
            EXPECT_EQ(ui.text(name(field)), QString()) << index << field;
        EXPECT_TRUE(ui.checked("Pic1Frm1Op2")) << index;
        EXPECT_FALSE(ui.checked("Pic1Frm1Op1")) << index;
        EXPECT_EQ(ui.focused(), QStringLiteral("Pic1Frm1Tex1")) << index;
    }
}

TEST(SingleSumFactors, ChoosingTheInterestLeavesTheResultAlone) {
    CoefficientPage ui;
    ui.type(QStringLiteral("Pic1Frm1Tex1"), QStringLiteral("10"));
    ui.type(QStringLiteral("Pic1Frm1Tex2"), QStringLiteral("10"));
    ui.press("Pic1Frm1Com1");
    ui.click(QStringLiteral("Pic1Frm1Op1"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic1Frm1Tex3")), QStringLiteral(" 2.593743"));
    ui.press("Pic1Frm1Com1");
    ui.click(QStringLiteral("Pic1Frm1Op2"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic1Frm1Tex3")), QStringLiteral(" 2"));
}

// Which controls each kind of annuity can use; choosing a kind clears and recomputes nothing.
TEST(AnnuityFactors, EachKindSetsItsControlsAndKeepsEveryText) {
    CoefficientPage ui;
    ui.click(QStringLiteral("Pic1Frm2Op4"));
    const struct {
        const char* field;
        const char* text;
    } texts[] = {{"Pic1Frm2Tex1", "10"},
                 {"Pic1Frm2Tex2", "10"},
                 {"Pic1Frm2Tex3", " 4.616504"},
                 {"Pic1Frm2Tex4", "3"}};
    for (const auto& t : texts)
        ui.type(name(t.field), QString::fromLatin1(t.text));

    const struct {
        const char* kind;
        bool future, periods, deferred;
    } modes[] = {
        {"Pic1Frm2Op3", false, false, false}, {"Pic1Frm2Op4", false, true, true},
        {"Pic1Frm2Op2", true, true, false},   {"Pic1Frm2Op3", false, false, false},
        {"Pic1Frm2Op1", true, true, false},   {"Pic1Frm2Op4", false, true, true},
    };
    for (const auto& mode : modes) {
        ui.click(name(mode.kind));
        EXPECT_TRUE(ui.checked(mode.kind));
        EXPECT_EQ(ui.enabled("Pic1Frm2Com1"), mode.future) << mode.kind;
        EXPECT_TRUE(ui.enabled("Pic1Frm2Com2")) << mode.kind;
        EXPECT_EQ(ui.enabled("Pic1Frm2Tex2"), mode.periods) << mode.kind;
        EXPECT_EQ(ui.shown("Pic1Frm2Lab3"), mode.deferred) << mode.kind;
        EXPECT_EQ(ui.shown("Pic1Frm2Tex4"), mode.deferred) << mode.kind;
        for (const auto& t : texts)
            EXPECT_EQ(ui.text(name(t.field)), QString::fromLatin1(t.text)) << mode.kind;
    }
}

// Each kind checks its own values; a rejection, like the reset button, clears all four
// fields and brings back the ordinary annuity with its controls.
TEST(AnnuityFactors, RejectionAndResetBringBackTheOrdinaryAnnuity) {
    const struct {
        const char* kind;
        const char* rate;
        const char* periods;
        const char* deferred;
        const char* button;
        QStringList messages;
    } rows[] = {
        {"Pic1Frm2Op1", "10", "", "", "Pic1Frm2Com1", {kRetry}},
        {"Pic1Frm2Op2", "-10", "10", "", "Pic1Frm2Com2", {kRetry}},
        {"Pic1Frm2Op3", "", "10", "", "Pic1Frm2Com2", {kRetry}},
        {"Pic1Frm2Op3", "-8", "-10", "", "Pic1Frm2Com2", {kRetry}}, // r alone is checked
        {"Pic1Frm2Op4", "10", "10", "", "Pic1Frm2Com2", {kRetry}},
        {"Pic1Frm2Op4", "10", "10", "0", "Pic1Frm2Com2", {kRetry}},
        {"Pic1Frm2Op4", "10", "10", "3", "Pic1Frm2Com3", {}},
    };
    CoefficientPage ui;
    for (const auto& row : rows) {
        const int index = static_cast<int>(&row - rows);
        ui.click(QStringLiteral("Pic1Frm2Op1"));
        ui.type(QStringLiteral("Pic1Frm2Tex3"), QStringLiteral(" 10"));
        ui.type(QStringLiteral("Pic1Frm2Tex1"), QString::fromLatin1(row.rate));
        ui.type(QStringLiteral("Pic1Frm2Tex2"), QString::fromLatin1(row.periods));
        ui.click(QStringLiteral("Pic1Frm2Op4"));
        ui.type(QStringLiteral("Pic1Frm2Tex4"), QString::fromLatin1(row.deferred));
        ui.click(name(row.kind));
        EXPECT_EQ(ui.press(row.button), row.messages) << index;
        for (const char* field : {"Pic1Frm2Tex1", "Pic1Frm2Tex2", "Pic1Frm2Tex3", "Pic1Frm2Tex4"})
            EXPECT_EQ(ui.text(name(field)), QString()) << index << field;
        EXPECT_TRUE(ui.checked("Pic1Frm2Op1")) << index;
        EXPECT_TRUE(ui.enabled("Pic1Frm2Com1")) << index;
        EXPECT_TRUE(ui.enabled("Pic1Frm2Tex2")) << index;
        EXPECT_FALSE(ui.shown("Pic1Frm2Lab3")) << index;
        EXPECT_FALSE(ui.shown("Pic1Frm2Tex4")) << index;
        EXPECT_EQ(ui.focused(), QStringLiteral("Pic1Frm2Tex1")) << index;
    }
}

TEST(ContinuousFactors, RejectionAndResetClearTheGroup) {
    const struct {
        const char* rate;
        const char* periods;
        const char* button;
        QStringList messages;
    } rows[] = {
        {"0.1", "", "Pic1Frm3Com1", {kRetry}},
        {"0.1", "-10", "Pic1Frm3Com2", {kRetry}},
        {"0.1", "10", "Pic1Frm3Com3", {}},
    };
    CoefficientPage ui;
    for (const auto& row : rows) {
        const int index = static_cast<int>(&row - rows);
        ui.type(QStringLiteral("Pic1Frm3Tex3"), QStringLiteral(" 2.718282"));
        ui.type(QStringLiteral("Pic1Frm3Tex1"), QString::fromLatin1(row.rate));
        ui.type(QStringLiteral("Pic1Frm3Tex2"), QString::fromLatin1(row.periods));
        EXPECT_EQ(ui.press(row.button), row.messages) << index;
        for (const char* field : {"Pic1Frm3Tex1", "Pic1Frm3Tex2", "Pic1Frm3Tex3"})
            EXPECT_EQ(ui.text(name(field)), QString()) << index << field;
        EXPECT_EQ(ui.focused(), QStringLiteral("Pic1Frm3Tex1")) << index;
    }
}

} // namespace
