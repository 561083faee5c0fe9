// A result written into a narrow field shows its beginning, names itself in full in its
// tooltip, and is selected whole by a double-click.
#include "app/Fonts.h"
#include "common/widgets/Controls.h"
#include "common/widgets/ResultField.h"
#include "names/RatePageNames.h"
#include "tests/support/WindowDriver.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A bare field as wide as the rate field of the single-sum rate frame: 735 × 270 twips.
std::unique_ptr<QLineEdit> narrowField() {
    auto field = std::make_unique<QLineEdit>();
    field->setFont(SongFont(9));
    field->setFixedSize(Twips(735), Twips(270));
    EXPECT_EQ(field->width(), 49);
    PrepareResultField(field.get());
    field->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(field.get()));
    return field;
}

// The text position drawn at the left edge of the field's text area, whatever the cursor.
// The field scrolls while it paints, so it is painted first.
int firstShownPosition(QLineEdit& field) {
    field.grab();
    QStyleOptionFrame option;
    option.initFrom(&field);
    const QRect area = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    return field.cursorPositionAt(QPoint(area.left() + 2, field.height() / 2));
}

const char* const kResults[] = {" 7.177346", "-6.696701", " 1.524138E+12", "-1.524138E-12",
                                "0 .3855433"};

TEST(ResultField, ANarrowFieldShowsTheResultFromItsFirstCharacter) {
    auto field = narrowField();
    for (const char* result : kResults) {
        SCOPED_TRACE(result);
        const QString text = QString::fromLatin1(result);
        // Typed text with the cursor at its end, as a user leaves it, scrolls the field.
        field->setFocus();
        field->setText(QStringLiteral("123456789012345678901234567890"));
        WriteResult(field.get(), text);
        EXPECT_EQ(field->text(), text);
        EXPECT_EQ(field->cursorPosition(), 0);
        EXPECT_EQ(firstShownPosition(*field), 0);
    }
}

TEST(ResultField, TheLongResultsDoNotFitSoTheStartHadToBeShownOnPurpose) {
    auto field = narrowField();
    const QString text = QString::fromLatin1(" 1.524138E+12");
    field->setText(text); // the cursor at the end, as a plain setText leaves it
    EXPECT_GT(firstShownPosition(*field), 0);
    WriteResult(field.get(), text);
    EXPECT_EQ(firstShownPosition(*field), 0);
}

TEST(ResultField, TooltipHoldsTheWholeTextAndAnyExtraLine) {
    const struct {
        const char* name;
        const char* text;
        const char* extra;
        const char* tooltip;
    } cases[] = {
        {"result only", "-6.696701", "", "-6.696701"},
        {"result and note", " 7.177346", "note", " 7.177346\nnote"},
        {"cleared", "", "", ""},
        {"cleared with note", "", "note", "note"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResultTooltip(QString::fromUtf8(c.text), QString::fromUtf8(c.extra)),
                  QString::fromUtf8(c.tooltip));
    }
}

TEST(ResultField, DoubleClickSelectsTheWholeNumberAndKeepsItsStartInView) {
    auto field = narrowField();
    for (const char* result : kResults) {
        SCOPED_TRACE(result);
        const QString text = QString::fromLatin1(result);
        WriteResult(field.get(), text);
        // On the digits after the point, where a word selection would stop at the point.
        QTest::mouseDClick(field.get(), Qt::LeftButton, {},
                           QPoint(field->width() - 8, field->height() / 2));
        EXPECT_EQ(field->selectedText(), text);
        EXPECT_EQ(firstShownPosition(*field), 0);
    }
}

TEST(ResultField, AnUnpreparedFieldSelectsOnlyAWordSoThePreparationIsWhatCounts) {
    QLineEdit field;
    field.setFont(SongFont(9));
    field.setFixedSize(Twips(2000), Twips(270));
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    field.setText(QStringLiteral("-6.696701"));
    QTest::mouseDClick(&field, Qt::LeftButton, {}, QPoint(field.width() - 8, 9));
    EXPECT_NE(field.selectedText(), field.text());
}

// Through the window: the narrowest result field shows a result from its sign on, and its
// tooltip holds the whole text; a reset leaves only the hint.
TEST(ResultField, ShowsItsStartAndHoldsTheWholeTextInItsTooltip) {
    const struct {
        const char* futureValue;
        const char* shown;
    } rows[] = {{"200", " 7.177346"}, {"50", "-6.696701"}};
    WindowDriver ui;
    ui.showPageOf(single_sum_rate::kCompute);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.futureValue);
        ui.fill({{single_sum_rate::kFutureValue, QString::fromLatin1(row.futureValue)},
                 {single_sum_rate::kPresentValue, QStringLiteral("100")},
                 {single_sum_rate::kPeriods, QStringLiteral("10")}});
        EXPECT_TRUE(ui.press(single_sum_rate::kCompute).messages.isEmpty());
        QLineEdit* rate = ui.field(single_sum_rate::kRate);
        EXPECT_EQ(rate->text(), QString::fromLatin1(row.shown));
        EXPECT_EQ(rate->cursorPosition(), 0);
        EXPECT_TRUE(rate->toolTip().startsWith(QString::fromLatin1(row.shown) + QLatin1Char('\n')));
        QTest::mouseDClick(rate, Qt::LeftButton, {}, rate->rect().center());
        EXPECT_EQ(rate->selectedText(), QString::fromLatin1(row.shown));
    }
    ui.press(single_sum_rate::kReset);
    EXPECT_FALSE(ui.field(single_sum_rate::kRate)->toolTip().contains(QStringLiteral("7.")));
}

// The nominal and effective rates are results by turns: written the same way.
TEST(ResultField, TheOtherRateIsWrittenAsAResult) {
    WindowDriver ui;
    ui.showPageOf(rate_conversion::kComputeEffective);
    ui.fill({{rate_conversion::kNominalRate, QStringLiteral("-12")},
             {rate_conversion::kPeriodsPerYear, QStringLiteral("-12")}});
    EXPECT_TRUE(ui.press(rate_conversion::kComputeEffective).messages.isEmpty());
    QLineEdit* effective = ui.field(rate_conversion::kEffectiveRate);
    ASSERT_TRUE(effective->text().startsWith(QLatin1Char('-'))) << effective->text().toStdString();
    EXPECT_EQ(effective->cursorPosition(), 0);
    EXPECT_TRUE(effective->toolTip().startsWith(effective->text()));
    QTest::mouseDClick(effective, Qt::LeftButton, {}, effective->rect().center());
    EXPECT_EQ(effective->selectedText(), effective->text());
}

} // namespace
