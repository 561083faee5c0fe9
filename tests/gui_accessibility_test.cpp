// What a screen reader hears: every field and list is named, by its label's caption where
// it has one.
#include "names/CoefficientPageNames.h"
#include "names/PeriodPageNames.h"
#include "names/RatePageNames.h"
#include "tests/support/WindowDriver.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The captions of the labels that a screen reader reports as labelling the control. On
// Linux a drop-down list's name is its current item, and its label comes this way.
QStringList labelledBy(QWidget* widget) {
    QStringList captions;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    for (const auto& [other, relation] : face->relations(QAccessible::Label))
        captions << other->text(QAccessible::Name);
    return captions;
}

TEST(Accessibility, EveryFieldAndListIsNamed) {
    WindowDriver ui;
    QList<QWidget*> controls;
    for (QLineEdit* field : ui.window().findChildren<QLineEdit*>())
        if (!field->objectName().isEmpty()) // skip the combo box's own editor, if any
            controls << field;
    for (QComboBox* list : ui.window().findChildren<QComboBox*>())
        controls << list;
    ASSERT_EQ(controls.size(), 35); // 34 text fields and the period list
    for (QWidget* control : controls)
        EXPECT_FALSE(accessibleName(control).trimmed().isEmpty())
            << control->objectName().toStdString();
}

TEST(Accessibility, LabelledControlsAreNamedByTheirLabels) {
    WindowDriver ui;
    int labelled = 0;
    for (QLabel* label : ui.window().findChildren<QLabel*>()) {
        if (!label->buddy())
            continue;
        ++labelled;
        EXPECT_TRUE(accessibleName(label->buddy()) == label->text() ||
                    labelledBy(label->buddy()).contains(label->text()))
            << label->buddy()->objectName().toStdString();
    }
    EXPECT_GE(labelled, 29);
    EXPECT_EQ(labelledBy(ui.find(unequal_series_rate::kPeriods)),
              QStringList{QStringLiteral("期 数")});
    EXPECT_EQ(accessibleName(ui.find(single_sum_factors::kRate)), QStringLiteral("利率(%/期)"));
    EXPECT_EQ(accessibleName(ui.find(single_sum_factors::kFactor)),
              QStringLiteral("一次收付款项系数 计算结果"));
}

// A screen reader tells a result from the inputs, and from the other results, by its name,
// and hears each input's unit.
TEST(ScreenReaderNames, ResultsSayWhatTheyHoldAndInputsTheirUnit) {
    WindowDriver ui;
    const std::pair<const char*, const char*> results[] = {
        {single_sum_factors::kFactor, "一次收付款项系数 计算结果"},
        {annuity_factors::kFactor, "年金系数 计算结果"},
        {continuous_factors::kFactor, "连续复利系数 计算结果"},
        {single_sum_rate::kRate, "折现率(%) 计算结果"},
        {equal_series_rate::kRate, "等额系列 利率(%/期) 计算结果"},
        {unequal_series_rate::kRate, "非等额系列 利率(%/期) 计算结果"},
        {single_sum_periods::kPeriods, "一次性收付款 期数 计算结果"},
        {series_periods::kPeriods, "等额系列 期数 计算结果"},
    };
    QSet<QString> resultNames;
    for (const auto& [name, accessibleName] : results) {
        EXPECT_EQ(ui.field(QString::fromLatin1(name))->accessibleName(),
                  QString::fromUtf8(accessibleName))
            << name;
        resultNames << QString::fromLatin1(name);
    }
    for (QLineEdit* field : ui.window().findChildren<QLineEdit*>()) {
        if (resultNames.contains(field->objectName()) || field->objectName().isEmpty())
            continue;
        EXPECT_FALSE(field->accessibleDescription().isEmpty()) << field->objectName().toStdString();
        EXPECT_FALSE(field->accessibleName().endsWith(QStringLiteral("计算结果")))
            << field->objectName().toStdString();
    }
}

// The buttons that start from a future value say when the payments fall, and the formula.
TEST(FutureValueButtons, NameTheirPaymentConvention) {
    const struct {
        const char* button;
        const char* tooltip;
    } rows[] = {
        {equal_series_rate::kFromFutureValue, "按每期期初付款计算：FV = A × (F/A, i, n) × (1 + i)"},
        {unequal_series_rate::kFromFutureValue,
         "按每期期初付款计算：FV = Σ a_j (1 + i)^(n − j + 1)，每笔金额从其所在期的期初起计息"},
        {series_periods::kFromFutureValue, "按每期期末付款计算：FV = A × (F/A, i, n)"},
    };
    WindowDriver ui;
    for (const auto& row : rows) {
        QWidget* button = ui.find(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr) << row.button;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.tooltip)) << row.button;
    }
}

TEST(ContinuousRate, SaysThatItIsUsedAsTyped) {
    WindowDriver ui;
    EXPECT_EQ(ui.field(continuous_factors::kRate)->toolTip(),
              QStringLiteral("按输入值计算：输入 0.1 表示 10%"));
}

} // namespace
