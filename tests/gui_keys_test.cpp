// Return or Enter on a focused push button presses it, as Space does; in a text field Enter
// presses nothing, and Escape presses nothing anywhere.
#include "names/CoefficientPageNames.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/WindowDriver.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The single-sum group with a rate and periods typed, its result field empty.
void typeSingleSum(WindowDriver& ui) {
    // Tab index 1 brings the page with the single-sum group into view; the three fields typed
    // below belong to that group.
    ui.chooseTab(1);
    ui.type(single_sum_factors::kRate, QStringLiteral("10"));
    ui.type(single_sum_factors::kPeriods, QStringLiteral("10"));
    // The result field is emptied last, so an empty result after a key means that key pressed
    // nothing.
    ui.type(single_sum_factors::kFactor, QString());
}

// What a press of the button with Space writes into the result field.
QString resultOfSpace(const QString& button) {
    // Each call builds a window of its own, so the expected result comes from an untouched group
    // and not from one a Return or Enter has already pressed.
    WindowDriver ui;
    typeSingleSum(ui);
    QWidget* control = ui.find(button);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Space);
    return ui.text(single_sum_factors::kFactor);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class EnterOnAButton : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EnterOnAButton, PressesItAsSpaceDoes) {
    for (const char* name :
         {single_sum_factors::kFutureFactor, single_sum_factors::kPresentFactor}) {
        const QString button = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        // The expected result is what Space gives on the same button, so no figure is written into
        // the test; the assertion below makes sure Space gave something, or an Enter that pressed
        // nothing would match an empty expectation.
        const QString expected = resultOfSpace(button);
        ASSERT_FALSE(expected.isEmpty());
        WindowDriver ui;
        typeSingleSum(ui);
        QWidget* control = ui.find(button);
        control->setFocus();
        QTest::keyClick(control, GetParam().key, GetParam().modifiers);
        EXPECT_EQ(ui.text(single_sum_factors::kFactor), expected);
    }
}

// Each case runs once per button; the name lambda makes the test names end in /Return and /Enter,
// and the keypad Enter is sent with KeypadModifier.
INSTANTIATE_TEST_SUITE_P(Keys, EnterOnAButton,
                         ::testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier},
                                           KeyCase{"Enter", Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Keys, EnterOnTheResetButtonResetsTheGroup) {
    WindowDriver ui;
    typeSingleSum(ui);
    QWidget* reset = ui.find(single_sum_factors::kReset);
    reset->setFocus();
    // Return on 重置 must clear the group and hand the focus back to its rate field, as the two
    // checks below require.
    QTest::keyClick(reset, Qt::Key_Return);
    EXPECT_EQ(ui.text(single_sum_factors::kRate), QString());
    EXPECT_EQ(ui.focused(), single_sum_factors::kRate);
}

TEST(Keys, EnterOnAFailingPressShowsTheRetryMessageOnce) {
    WindowDriver ui;
    // No rate or periods are typed here, so the press fails; the answerer is made before the key
    // so it catches the box, and comparing the whole list checks there is one message and not two.
    ui.chooseTab(1);
    QWidget* compute = ui.find(single_sum_factors::kFutureFactor);
    compute->setFocus();
    ModalAnswerer answerer;
    QTest::keyClick(compute, Qt::Key_Return);
    EXPECT_EQ(answerer.texts(), QStringList{kRetryMessage});
}

TEST(Keys, ADisabledButtonOrAModifiedEnterPressesNothing) {
    WindowDriver ui;
    typeSingleSum(ui);
    auto* compute = ui.find<QPushButton>(single_sum_factors::kFutureFactor);
    compute->setFocus();
    // Return with Ctrl or with Alt must not press, so the result stays empty; then a disabled
    // button must ignore a plain Return too.
    QTest::keyClick(compute, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(compute, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(ui.text(single_sum_factors::kFactor), QString());
    compute->setEnabled(false);
    QTest::keyClick(compute, Qt::Key_Return);
    EXPECT_EQ(ui.text(single_sum_factors::kFactor), QString());
}

TEST(Keys, EnterInAFieldAndEscapeAnywherePressNothing) {
    WindowDriver ui;
    typeSingleSum(ui);
    // Every field gets Return, Enter and Escape, and every button gets Escape; at the end no box
    // may have opened, the typed rate must still be 10, the result still empty, and the window
    // still open.
    ModalAnswerer answerer;
    for (const char* name :
         {single_sum_factors::kRate, single_sum_factors::kPeriods, single_sum_factors::kFactor}) {
        QWidget* field = ui.find(QString::fromLatin1(name));
        field->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(field, key);
    }
    for (const char* name : {single_sum_factors::kFutureFactor, single_sum_factors::kPresentFactor,
                             single_sum_factors::kReset, single_sum_factors::kSimple}) {
        QWidget* control = ui.find(QString::fromLatin1(name));
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
    }
    EXPECT_EQ(ui.text(single_sum_factors::kFactor), QString());
    EXPECT_EQ(ui.text(single_sum_factors::kRate), QStringLiteral("10"));
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_TRUE(ui.window().isVisible());
}

} // namespace
