#include "common/Messages.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

QString name(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// The window with the coefficient page in view.
struct CoefficientPage : WindowDriver {
    CoefficientPage() { chooseTab(1); }
};

TEST(CoefficientPage, StartsCompoundAndOrdinaryWithEmptyFields) {
    CoefficientPage ui;
    EXPECT_TRUE(ui.checked(QStringLiteral("Pic1Frm1Op2")));
    EXPECT_FALSE(ui.checked(QStringLiteral("Pic1Frm1Op1")));
    EXPECT_TRUE(ui.checked(QStringLiteral("Pic1Frm2Op1")));
    EXPECT_TRUE(ui.enabled(QStringLiteral("Pic1Frm2Com1")));
    EXPECT_TRUE(ui.enabled(QStringLiteral("Pic1Frm2Tex2")));
    EXPECT_FALSE(ui.shown(QStringLiteral("Pic1Frm2Lab3")));
    EXPECT_FALSE(ui.shown(QStringLiteral("Pic1Frm2Tex4")));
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

// A rejected input and the reset button both clear the group, focus the rate field and
// bring back "复利", so a chosen "单利" is lost.
TEST(SingleSumFactors, RejectionAndResetClearTheGroupAndChooseCompound) {
    const struct {
        const char* rate;
        const char* periods;
        const char* button;
        QStringList messages;
    } rows[] = {
        {"10", "", "Pic1Frm1Com1", {kRetryText}},
        {"abc", "10", "Pic1Frm1Com2", {kRetryText}},
        {"-10", "10", "Pic1Frm1Com1", {kRetryText}},
        {"1e-30", "1e-30", "Pic1Frm1Com2", {kRetryText}}, // the product vanishes in single
        {"10", "10", "Pic1Frm1Com3", {}},
    };
    CoefficientPage ui;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("rate ") + row.rate + ", periods " + row.periods + ", " +
                     row.button);
        ui.type(QStringLiteral("Pic1Frm1Tex3"), QStringLiteral(" 2"));
        ui.type(QStringLiteral("Pic1Frm1Tex1"), QString::fromLatin1(row.rate));
        ui.type(QStringLiteral("Pic1Frm1Tex2"), QString::fromLatin1(row.periods));
        ui.click(QStringLiteral("Pic1Frm1Op1"));
        EXPECT_EQ(ui.press(name(row.button)).messages, row.messages);
        for (const char* field : {"Pic1Frm1Tex1", "Pic1Frm1Tex2", "Pic1Frm1Tex3"})
            EXPECT_EQ(ui.text(name(field)), QString()) << field;
        EXPECT_TRUE(ui.checked(QStringLiteral("Pic1Frm1Op2")));
        EXPECT_FALSE(ui.checked(QStringLiteral("Pic1Frm1Op1")));
        EXPECT_EQ(ui.focused(), QStringLiteral("Pic1Frm1Tex1"));
    }
}

TEST(SingleSumFactors, ChoosingTheInterestLeavesTheResultAlone) {
    CoefficientPage ui;
    ui.type(QStringLiteral("Pic1Frm1Tex1"), QStringLiteral("10"));
    ui.type(QStringLiteral("Pic1Frm1Tex2"), QStringLiteral("10"));
    ui.press(QStringLiteral("Pic1Frm1Com1"));
    ui.click(QStringLiteral("Pic1Frm1Op1"));
    EXPECT_EQ(ui.text(QStringLiteral("Pic1Frm1Tex3")), QStringLiteral(" 2.593743"));
    ui.press(QStringLiteral("Pic1Frm1Com1"));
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
        EXPECT_TRUE(ui.checked(name(mode.kind)));
        EXPECT_EQ(ui.enabled(QStringLiteral("Pic1Frm2Com1")), mode.future) << mode.kind;
        EXPECT_TRUE(ui.enabled(QStringLiteral("Pic1Frm2Com2"))) << mode.kind;
        EXPECT_EQ(ui.enabled(QStringLiteral("Pic1Frm2Tex2")), mode.periods) << mode.kind;
        EXPECT_EQ(ui.shown(QStringLiteral("Pic1Frm2Lab3")), mode.deferred) << mode.kind;
        EXPECT_EQ(ui.shown(QStringLiteral("Pic1Frm2Tex4")), mode.deferred) << mode.kind;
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
        {"Pic1Frm2Op1", "10", "", "", "Pic1Frm2Com1", {kRetryText}},
        {"Pic1Frm2Op2", "-10", "10", "", "Pic1Frm2Com2", {kRetryText}},
        {"Pic1Frm2Op3", "", "10", "", "Pic1Frm2Com2", {kRetryText}},
        {"Pic1Frm2Op3", "-8", "-10", "", "Pic1Frm2Com2", {kRetryText}}, // r alone is checked
        {"Pic1Frm2Op4", "10", "10", "", "Pic1Frm2Com2", {kRetryText}},
        {"Pic1Frm2Op4", "10", "10", "0", "Pic1Frm2Com2", {kRetryText}},
        {"Pic1Frm2Op4", "10", "10", "3", "Pic1Frm2Com3", {}},
    };
    CoefficientPage ui;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " rate " + row.rate + ", periods " + row.periods +
                     ", deferred " + row.deferred + ", " + row.button);
        ui.click(QStringLiteral("Pic1Frm2Op1"));
        ui.type(QStringLiteral("Pic1Frm2Tex3"), QStringLiteral(" 10"));
        ui.type(QStringLiteral("Pic1Frm2Tex1"), QString::fromLatin1(row.rate));
        ui.type(QStringLiteral("Pic1Frm2Tex2"), QString::fromLatin1(row.periods));
        ui.click(QStringLiteral("Pic1Frm2Op4"));
        ui.type(QStringLiteral("Pic1Frm2Tex4"), QString::fromLatin1(row.deferred));
        ui.click(name(row.kind));
        EXPECT_EQ(ui.press(name(row.button)).messages, row.messages);
        for (const char* field : {"Pic1Frm2Tex1", "Pic1Frm2Tex2", "Pic1Frm2Tex3", "Pic1Frm2Tex4"})
            EXPECT_EQ(ui.text(name(field)), QString()) << field;
        EXPECT_TRUE(ui.checked(QStringLiteral("Pic1Frm2Op1")));
        EXPECT_TRUE(ui.enabled(QStringLiteral("Pic1Frm2Com1")));
        EXPECT_TRUE(ui.enabled(QStringLiteral("Pic1Frm2Tex2")));
        EXPECT_FALSE(ui.shown(QStringLiteral("Pic1Frm2Lab3")));
        EXPECT_FALSE(ui.shown(QStringLiteral("Pic1Frm2Tex4")));
        EXPECT_EQ(ui.focused(), QStringLiteral("Pic1Frm2Tex1"));
    }
}

TEST(ContinuousFactors, RejectionAndResetClearTheGroup) {
    const struct {
        const char* rate;
        const char* periods;
        const char* button;
        QStringList messages;
    } rows[] = {
        {"0.1", "", "Pic1Frm3Com1", {kRetryText}},
        {"0.1", "-10", "Pic1Frm3Com2", {kRetryText}},
        {"0.1", "10", "Pic1Frm3Com3", {}},
    };
    CoefficientPage ui;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("rate ") + row.rate + ", periods " + row.periods + ", " +
                     row.button);
        ui.type(QStringLiteral("Pic1Frm3Tex3"), QStringLiteral(" 2.718282"));
        ui.type(QStringLiteral("Pic1Frm3Tex1"), QString::fromLatin1(row.rate));
        ui.type(QStringLiteral("Pic1Frm3Tex2"), QString::fromLatin1(row.periods));
        EXPECT_EQ(ui.press(name(row.button)).messages, row.messages);
        for (const char* field : {"Pic1Frm3Tex1", "Pic1Frm3Tex2", "Pic1Frm3Tex3"})
            EXPECT_EQ(ui.text(name(field)), QString()) << field;
        EXPECT_EQ(ui.focused(), QStringLiteral("Pic1Frm3Tex1"));
    }
}

} // namespace
