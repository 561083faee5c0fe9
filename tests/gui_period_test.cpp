#include "common/Controls.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kRetry = QStringLiteral("请重新输入数据");
const QString kNoResult = QStringLiteral("在搜索范围内找不到结果");
const QString kInputOutOfRange = QStringLiteral("输入数据超出计算范围");

// The fields of the group a button belongs to, in the order of the group's reset.
std::vector<QString> FieldsOf(const QString& button) {
    const QString group = button.left(8);
    const int count = group == QStringLiteral("Pic3Frm1") ? 4 : 5;
    std::vector<QString> fields;
    for (int i = 1; i <= count; ++i)
        fields.push_back(group + QStringLiteral("Tex%1").arg(i));
    return fields;
}

// The window with the page "求 期 间" in view.
struct PeriodPage : WindowDriver {
    PeriodPage() { chooseTab(3); }

    // Types the texts, in order, into the fields of the button's group.
    void fill(const QString& button, std::initializer_list<const char*> texts) {
        const std::vector<QString> fields = FieldsOf(button);
        auto field = fields.begin();
        for (const char* text : texts)
            type(*field++, QString::fromUtf8(text));
    }

    QStringList texts(const QString& button) {
        QStringList all;
        for (const QString& field : FieldsOf(button))
            all << text(field);
        return all;
    }
};

QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList all;
    for (const char* text : texts)
        all << QString::fromUtf8(text);
    return all;
}

QStringList BoxTexts(const std::vector<SeenBox>& boxes) {
    QStringList texts;
    for (const SeenBox& box : boxes)
        texts << box.text;
    return texts;
}

TEST(PeriodPage, ControlsStandWhereTheyBelongWithTheirCaptions) {
    PeriodPage ui;
    const struct {
        const char* name;
        const char* caption; // the label or button caption, or the buddy of a label
        QRect twips;
    } controls[] = {
        {"Pic3Frm1Lab1", "终  值", {360, 360, 735, 255}},
        {"Pic3Frm1Tex1", nullptr, {1320, 360, 855, 270}},
        {"Pic3Frm1Lab2", "现  值", {360, 720, 735, 255}},
        {"Pic3Frm1Tex2", nullptr, {1320, 720, 855, 270}},
        {"Pic3Frm1Lab3", "利率(%/期)", {240, 1080, 975, 255}},
        {"Pic3Frm1Tex3", nullptr, {1320, 1080, 855, 270}},
        {"Pic3Frm1Lab4", "期  数", {360, 1440, 735, 255}},
        {"Pic3Frm1Tex4", nullptr, {1320, 1440, 855, 270}},
        {"Pic3Frm1Com1", "计算", {240, 1800, 975, 375}},
        {"Pic3Frm1Com2", "重置", {1320, 1800, 975, 375}},
        {"Pic3Frm2Lab1", "终  值", {360, 360, 735, 255}},
        {"Pic3Frm2Tex1", nullptr, {1320, 360, 855, 270}},
        {"Pic3Frm2Lab2", "现  值", {360, 720, 735, 255}},
        {"Pic3Frm2Tex2", nullptr, {1320, 720, 855, 270}},
        {"Pic3Frm2Lab3", "利率(%/期)", {240, 1080, 975, 255}},
        {"Pic3Frm2Tex3", nullptr, {1320, 1080, 855, 270}},
        {"Pic3Frm2Lab4", "每期的金额", {240, 1440, 975, 255}},
        {"Pic3Frm2Tex4", nullptr, {1320, 1440, 855, 270}},
        {"Pic3Frm2Tex5", nullptr, {2400, 1440, 855, 270}},
        {"Pic3Frm2Com3", "重置", {2400, 720, 855, 375}},
        {"Pic3Frm2Com1", "根据终值计算", {240, 1800, 1335, 375}},
        {"Pic3Frm2Com2", "根据现值计算", {1680, 1800, 1335, 375}},
    };
    for (const auto& c : controls) {
        const QString name = QString::fromLatin1(c.name);
        QWidget* control = ui.find(name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->parentWidget()->objectName(), name.left(8)) << c.name;
        const QRect& t = c.twips;
        EXPECT_EQ(control->geometry(), TwipsRect(t.x(), t.y(), t.width(), t.height())) << c.name;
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
    EXPECT_EQ(ui.find<QLineEdit>(QStringLiteral("Pic3Frm2Tex5"))->accessibleName(),
              QStringLiteral("期数 计算结果"));
}

TEST(PeriodPage, TabKeyFollowsTheTabIndexes) {
    PeriodPage ui;
    ui.find(QStringLiteral("TabStrip1"))->setFocus();
    const QStringList expected = {
        "Pic3Frm1Tex1", "Pic3Frm1Tex2", "Pic3Frm1Tex3", "Pic3Frm1Tex4", "Pic3Frm1Com1",
        "Pic3Frm1Com2", "Pic3Frm2Com3", "Pic3Frm2Com1", "Pic3Frm2Tex4", "Pic3Frm2Tex3",
        "Pic3Frm2Tex2", "Pic3Frm2Tex1", "Pic3Frm2Com2", "Pic3Frm2Tex5", "TabStrip1",
    };
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << ui.focused();
    }
    EXPECT_EQ(visited, expected);
}

TEST(SingleSumPeriods, ShowsThePeriodsToSevenDigits) {
    PeriodPage ui;
    const struct {
        const char *future, *present, *rate, *periods;
    } cases[] = {
        {"200", "100", "10", " 7.272541"}, {"1000", "500", "5", " 14.2067"},
        {"2", "1", "100", " 1"},           {"1000", "1", "1", " 694.2237"},
        {"100", "100", "10", " 0"},        {"100", "200", "10", "-7.272541"},
    };
    for (const auto& c : cases) {
        // Whatever stands in the result field is never read.
        ui.fill(QStringLiteral("Pic3Frm1Com1"), {c.future, c.present, c.rate, "12345"});
        EXPECT_TRUE(ui.click(QStringLiteral("Pic3Frm1Com1")).empty()) << c.future;
        EXPECT_EQ(ui.texts(QStringLiteral("Pic3Frm1Com1")),
                  Texts({c.future, c.present, c.rate, c.periods}));
    }
}

TEST(SeriesPeriods, ShowsThePeriodsFromEitherValue) {
    PeriodPage ui;
    const struct {
        const char* button;
        const char *future, *present, *rate, *amount, *periods;
    } cases[] = {
        // Each button ignores the other value field.
        {"Pic3Frm2Com1", "1000", "abc", "10", "100", " 7.263163"},
        {"Pic3Frm2Com1", "5000", "", "5", "100", " 25.67119"},
        {"Pic3Frm2Com1", "50", "", "10", "100", " .5"},
        {"Pic3Frm2Com1", "100", "", "10", "100", " 1"},
        // A product that only double precision holds passes the check.
        {"Pic3Frm2Com1", "1E-20", "", "1E-20", "1E-20", " 1"},
        {"Pic3Frm2Com2", "-7", "500", "10", "100", " 7.282055"},
        {"Pic3Frm2Com2", "", "999", "10", "100", " 72.48698"},
        {"Pic3Frm2Com2", "", "50", "10", "100", " .55"},
    };
    for (const auto& c : cases) {
        ui.fill(QString::fromLatin1(c.button), {c.future, c.present, c.rate, c.amount, "12345"});
        EXPECT_TRUE(ui.click(QString::fromLatin1(c.button)).empty()) << c.periods;
        EXPECT_EQ(ui.texts(QString::fromLatin1(c.button)),
                  Texts({c.future, c.present, c.rate, c.amount, c.periods}));
    }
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
        ui.fill(button, c.texts);
        EXPECT_EQ(BoxTexts(ui.click(button)), c.retry ? QStringList{kRetry} : QStringList{})
            << c.button;
        const QStringList after = ui.texts(button);
        EXPECT_EQ(after, QStringList(after.size(), QString())) << c.button;
        // After a modal box the offscreen window may stay inactive; what counts is the
        // field that has the focus once the window is active again.
        QWidget* focus = ui.window().focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), button.left(8) + QStringLiteral("Tex1"))
            << c.button;
    }
}

// Inputs that pass the check but have no number of periods: the message says why, the
// result field is cleared, and the inputs stay for the user to correct.
TEST(PeriodPage, InputsWithoutAnAnswerKeepTheFieldsAndClearTheResult) {
    PeriodPage ui;
    const struct {
        const char* button;
        std::initializer_list<const char*> texts;
        const QString& message;
    } cases[] = {
        {"Pic3Frm1Com1", {"-200", "-100", "10", "9"}, kInputOutOfRange},
        {"Pic3Frm1Com1", {"200", "-100", "-10", "9"}, kInputOutOfRange},
        {"Pic3Frm1Com1", {"200", "100", "1E-15", "9"}, kInputOutOfRange},
        {"Pic3Frm1Com1", {"1E39", "100", "10", "9"}, kInputOutOfRange},
        // Negative targets: no number of periods comes down to them.
        {"Pic3Frm2Com1", {"-500", "", "-10", "100", "9"}, kNoResult},
        {"Pic3Frm2Com2", {"", "-500", "-10", "100", "9"}, kNoResult},
        // The present values stay below 1/a = 10 up to the last step.
        {"Pic3Frm2Com2", {"", "1000", "10", "100", "9"}, kNoResult},
        {"Pic3Frm2Com2", {"", "-500", "-100", "100", "9"}, kInputOutOfRange},
        {"Pic3Frm2Com1", {"1E30", "", "10", "1E-30", "9"}, kInputOutOfRange},
        {"Pic3Frm2Com1", {"1E400", "", "10", "100", "9"}, kInputOutOfRange},
    };
    for (const auto& c : cases) {
        const QString button = QString::fromLatin1(c.button);
        ui.fill(button, c.texts);
        EXPECT_EQ(BoxTexts(ui.click(button)), QStringList{c.message})
            << c.button << " " << *c.texts.begin();
        QStringList expected = Texts(c.texts);
        expected.back().clear();
        EXPECT_EQ(ui.texts(button), expected) << c.button;
    }
}

} // namespace
