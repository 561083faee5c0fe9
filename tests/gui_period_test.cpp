#include "common/Messages.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fields of the group a button belongs to, in the order of the group's reset.
QStringList FieldsOf(const QString& button) {
    const QString group = button.left(8);
    const int count = group == QStringLiteral("Pic3Frm1") ? 4 : 5;
    QStringList fields;
    for (int i = 1; i <= count; ++i)
        fields << group + QStringLiteral("Tex%1").arg(i);
    return fields;
}

// The texts, in order, for the fields of the button's group.
Texts TextsFor(const QString& button, std::initializer_list<const char*> texts) {
    const QStringList fields = FieldsOf(button);
    Texts all;
    auto field = fields.begin();
    for (const char* text : texts)
        all.emplace_back(*field++, QString::fromUtf8(text));
    return all;
}

QStringList Strings(std::initializer_list<const char*> texts) {
    QStringList all;
    for (const char* text : texts)
        all << QString::fromUtf8(text);
    return all;
}

// The window with the page "求 期 间" in view.
struct PeriodPage : WindowDriver {
    PeriodPage() { chooseTab(3); }
};

TEST(PeriodPage, ControlsStandWhereTheyBelongWithTheirCaptions) {
    PeriodPage ui;
    const struct {
        const char* name;
        const char* caption; // the label or button caption, or the buddy of a label
        QRect pixels;
    } controls[] = {
        {"Pic3Frm1Lab1", "终  值", {24, 24, 49, 17}},
        {"Pic3Frm1Tex1", nullptr, {88, 24, 57, 18}},
        {"Pic3Frm1Lab2", "现  值", {24, 48, 49, 17}},
        {"Pic3Frm1Tex2", nullptr, {88, 48, 57, 18}},
        {"Pic3Frm1Lab3", "利率(%/期)", {16, 72, 65, 17}},
        {"Pic3Frm1Tex3", nullptr, {88, 72, 57, 18}},
        {"Pic3Frm1Lab4", "期  数", {24, 96, 49, 17}},
        {"Pic3Frm1Tex4", nullptr, {88, 96, 57, 18}},
        {"Pic3Frm1Com1", "计算", {16, 120, 65, 25}},
        {"Pic3Frm1Com2", "重置", {88, 120, 65, 25}},
        {"Pic3Frm2Lab1", "终  值", {24, 24, 49, 17}},
        {"Pic3Frm2Tex1", nullptr, {88, 24, 57, 18}},
        {"Pic3Frm2Lab2", "现  值", {24, 48, 49, 17}},
        {"Pic3Frm2Tex2", nullptr, {88, 48, 57, 18}},
        {"Pic3Frm2Lab3", "利率(%/期)", {16, 72, 65, 17}},
        {"Pic3Frm2Tex3", nullptr, {88, 72, 57, 18}},
        {"Pic3Frm2Lab4", "每期的金额", {16, 96, 65, 17}},
        {"Pic3Frm2Tex4", nullptr, {88, 96, 57, 18}},
        {"Pic3Frm2Tex5", nullptr, {160, 96, 57, 18}},
        {"Pic3Frm2Com3", "重置", {160, 48, 57, 25}},
        {"Pic3Frm2Com1", "根据终值计算", {16, 120, 89, 25}},
        {"Pic3Frm2Com2", "根据现值计算", {112, 120, 89, 25}},
    };
    for (const auto& c : controls) {
        const QString name = QString::fromLatin1(c.name);
        QWidget* control = ui.find(name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->parentWidget()->objectName(), name.left(8)) << c.name;
        EXPECT_EQ(control->geometry(), c.pixels) << c.name;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.caption)) << c.name;
            // The label names the field to its right.
            const QString field = name.left(8) + QStringLiteral("Tex") + name.right(1);
            ASSERT_NE(label->buddy(), nullptr) << c.name;
            EXPECT_EQ(label->buddy()->objectName(), field) << c.name;
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.name;
            EXPECT_FALSE(button->isDefault() || button->autoDefault()) << c.name;
        } else {
            auto* field = qobject_cast<QLineEdit*>(control);
            ASSERT_NE(field, nullptr) << c.name;
            EXPECT_TRUE(field->text().isEmpty()) << c.name;
            EXPECT_FALSE(field->isReadOnly()) << c.name;
            const Qt::Alignment expected =
                name == QStringLiteral("Pic3Frm2Tex5") ? Qt::AlignHCenter : Qt::AlignLeft;
            EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, expected) << c.name;
        }
    }
    EXPECT_FALSE(ui.find<QLineEdit>(QStringLiteral("Pic3Frm2Tex5"))->accessibleName().isEmpty());
}

TEST(PeriodPage, TabKeyFollowsTheTabIndexes) {
    PeriodPage ui;
    const QStringList expected = {
        "Pic3Frm1Tex1", "Pic3Frm1Tex2", "Pic3Frm1Tex3", "Pic3Frm1Tex4", "Pic3Frm1Com1",
        "Pic3Frm1Com2", "Pic3Frm2Com3", "Pic3Frm2Com1", "Pic3Frm2Tex4", "Pic3Frm2Tex3",
        "Pic3Frm2Tex2", "Pic3Frm2Tex1", "Pic3Frm2Com2", "Pic3Frm2Tex5",
    };
    EXPECT_EQ(ui.tabRound(), expected);
}

// A failed sign check shows the retry message and clears the group, as its reset button
// does without a message; the focus lands in the future value either way.
TEST(PeriodPage, FailedSignCheckAndResetClearTheGroup) {
    PeriodPage ui;
    const struct {
        const char* button;
        std::initializer_list<const char*> texts;
        bool retry;
    } cases[] = {
        {"Pic3Frm1Com1", {"200", "100", "", "9"}, true},
        {"Pic3Frm1Com1", {"200", "100", "-10", "9"}, true},
        // Single precision loses this product, so this group rejects it.
        {"Pic3Frm1Com1", {"1E-20", "1E-20", "1E-20", "9"}, true},
        {"Pic3Frm1Com2", {"200", "100", "10", "9"}, false},
        {"Pic3Frm2Com1", {"1000", "500", "", "100", "9"}, true},
        {"Pic3Frm2Com2", {"1000", "500", "10", "-100", "9"}, true},
        // The future value is empty: the present value takes no part in this press.
        {"Pic3Frm2Com1", {"", "500", "10", "100", "9"}, true},
        {"Pic3Frm2Com3", {"1000", "500", "10", "100", "9"}, false},
    };
    for (const auto& c : cases) {
        const QString button = QString::fromLatin1(c.button);
        SCOPED_TRACE(c.button + QStringLiteral(" with ").toStdString() +
                     Strings(c.texts).join(QStringLiteral(" | ")).toStdString());
        ui.fill(TextsFor(button, c.texts));
        EXPECT_EQ(ui.press(button).messages, c.retry ? QStringList{kRetryText} : QStringList{});
        const QStringList after = ui.texts(FieldsOf(button));
        EXPECT_EQ(after, QStringList(after.size(), QString()));
        // After a modal box the offscreen window may stay inactive; what counts is the
        // field that has the focus once the window is active again.
        QWidget* focus = ui.window().focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), button.left(8) + QStringLiteral("Tex1"));
    }
}

} // namespace
