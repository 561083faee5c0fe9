// The cash-flow diagram's layout: which periods the axis shows, which arrows are drawn with
// which labels, and labels clear of each other, at the width of a working window.
#include "tests/cashflow_cases.h"
#include "tests/support/PrintQString.h"
#include "working/CashFlowDiagramLayout.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace cashflow_cases;

// Most tests lay out at this width. The allDrawn flags in kNamedCases hold at this width, and
// TwentyUnequalAmounts fits whole here but not at 200.
constexpr qreal kTypicalWidth = 600;

// Lays out in the application's font, as the widget would. Tests that need another font call
// LayOutCashFlow directly.
CashFlowLayout LayOut(const CashFlow& flow, qreal width = kTypicalWidth) {
    return LayOutCashFlow(flow, width, QApplication::font());
}

// The axis as read from left to right: "0 1 2 3 … 359 360".
QString AxisText(const CashFlowLayout& layout) {
    // Ticks and elisions sit in separate lists, so both are merged with their x positions and
    // sorted to read the axis left to right.
    QList<std::pair<qreal, QString>> places;
    for (const CashFlowTickPlace& tick : layout.ticks)
        places << std::pair{tick.x, tick.text};
    for (const CashFlowElisionPlace& elision : layout.elisions)
        places << std::pair{elision.x, QStringLiteral("…")};
    // Pairs sort by x first. Two places at the same x would fall back to ordering by their text.
    std::sort(places.begin(), places.end());
    QStringList texts;
    for (const auto& place : places)
        texts << place.second;
    return texts.join(QLatin1Char(' '));
}

// Each arrow drawn as "time ↑ label" (up) or "time ↓ label" (down), from left to right.
QStringList ArrowsText(const CashFlowLayout& layout) {
    // A copy is sorted so that the layout passed in is left as it is.
    QList<CashFlowArrowPlace> arrows = layout.arrows;
    // stable_sort keeps the layout's own order for arrows at the same x, such as the payment and
    // the odd amount both at period 180. The expected lists rely on that order.
    std::stable_sort(arrows.begin(), arrows.end(),
                     [](const auto& a, const auto& b) { return a.tip.x() < b.tip.x(); });
    QStringList texts;
    // The 'g' format with 12 significant digits prints 2.5 as "2.5" and 1e6 as "1000000", not in
    // exponent form.
    for (const CashFlowArrowPlace& arrow : arrows)
        texts << QStringLiteral("%1 %2 %3")
                     .arg(arrow.time, 0, 'g', 12)
                     .arg(arrow.direction > 0 ? QStringLiteral("↑") : QStringLiteral("↓"))
                     .arg(arrow.label);
    return texts;
}

// One shared case, used to run the clearance check over every case in two fonts.
struct NamedCase {
    const char* name;
    std::function<CashFlow()> flow;
    bool allDrawn; // every period, no "…", at the typical width
};

// Holds the case functions rather than flows, so each use builds a fresh CashFlow.
const NamedCase kNamedCases[] = {
    {"an equal series against its present value", EqualSeriesFromPresentValue, false},
    {"an equal series towards its future value", EqualSeriesFromFutureValue, false},
    {"unequal amounts of both signs", UnequalAmountsOfBothSigns, true},
    {"the periods unknown", PeriodsUnknown, false},
    {"the definition of (F/P, i, n)", FuturePerPresentFactor, true},
    {"a future value sought", FutureValueSought, true},
    {"twenty unequal amounts", TwentyUnequalAmounts, true},
    {"an odd amount in a long series", OddAmountInALongSeries, false},
};

// In long series the axis keeps periods 0 to 3 and the last two, with "…" between. In the
// odd-amount row it also reopens around 180, keeping 179 and 181. Only arrows on shown periods
// appear.
TEST(CashFlowLayout, ShowsTheTicksAndArrowsOfTextbookDiagrams) {
    const struct {
        const char* name;
        CashFlow flow;
        const char* axis;
        QStringList arrows;
    } rows[] = {
        {"an equal series against its present value, the middle left out",
         EqualSeriesFromPresentValue(),
         "0 1 2 3 … 359 360",
         {"0 ↑ PV = 80000", "1 ↓ A = 600", "2 ↓ A = 600", "3 ↓ A = 600", "359 ↓ A = 600",
          "360 ↓ A = 600"}},
        {"an equal series at the start of each period towards its future value at n",
         EqualSeriesFromFutureValue(),
         "0 1 2 3 … 359 360",
         {"0 ↓ A = 600", "1 ↓ A = 600", "2 ↓ A = 600", "3 ↓ A = 600", "359 ↓ A = 600",
          "360 ↑ FV = 300000"}},
        {"unequal amounts of both signs, every period",
         UnequalAmountsOfBothSigns(),
         "0 1 2",
         {"0 ↓ PV = 100", "1 ↑ 224", "2 ↓ 125.4"}},
        {"the periods unknown, counted back from n",
         PeriodsUnknown(),
         "0 1 2 3 … n−1 n",
         {"0 ↑ PV = 5000", "1 ↓ A = 600", "2 ↓ A = 600", "3 ↓ A = 600", "11 ↓ A = 600",
          "12 ↓ A = 600"}},
        {"the definition of (F/P, i, n), every period where there is room",
         FuturePerPresentFactor(),
         "0 1 2 3 4 5 6 7 8 9 10",
         {"0 ↓ 1", "10 ↑ (F/P, i, n)"}},
        {"an odd amount keeps its period and both neighbours",
         OddAmountInALongSeries(),
         "0 1 2 3 … 179 180 181 … 359 360",
         {"0 ↑ PV = 80000", "1 ↓ A = 600", "2 ↓ A = 600", "3 ↓ A = 600", "179 ↓ A = 600",
          "180 ↓ A = 600", "180 ↑ B = 5000", "181 ↓ A = 600", "359 ↓ A = 600", "360 ↓ A = 600"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CashFlowLayout layout = LayOut(row.flow);
        EXPECT_EQ(AxisText(layout), QString::fromUtf8(row.axis));
        // Arrow times stay numeric even where tick labels read n−1 and n. In the unknown-periods
        // row the last two payments are at 11 and 12.
        EXPECT_EQ(ArrowsText(layout), row.arrows);
    }
}

// Times between periods, beyond n or off the axis, and a diagram with nothing on it.
TEST(CashFlowLayout, TakesAnyTimes) {
    // Rows cover the following: an empty flow whose axis is just "0", a time of 2.5, a time of 5
    // past periods 2 that stretches the axis to 5, a million written in full, and times of 1e12,
    // −1 and NaN that are dropped.
    const struct {
        const char* name;
        CashFlow flow;
        const char* axis;
        QStringList arrows;
    } rows[] = {
        {"nothing at all", CashFlow{}, "0", {}},
        {"half way through a period, between its two ticks",
         CashFlow{4, false, QString(), {Arrow(2.5, +1, QStringLiteral("X"))}},
         "0 1 2 3 4",
         {"2.5 ↑ X"}},
        {"beyond n, which lengthens the axis",
         CashFlow{2, false, QString(), {Arrow(5, -1, QStringLiteral("Y"))}},
         "0 1 2 3 4 5",
         {"5 ↓ Y"}},
        {"a million periods on, written in full",
         CashFlow{2, false, QString(), {Arrow(1e6, +1, QStringLiteral("V"))}},
         "0 1 2 3 … 999999 1000000",
         {"1000000 ↑ V"}},
        {"later than any axis reaches, before 0 or not a number: not drawn",
         CashFlow{3,
                  false,
                  QString(),
                  {Arrow(1e12, +1, QStringLiteral("U")), Arrow(-1, +1, QStringLiteral("Z")),
                   Arrow(std::nan(""), +1, QStringLiteral("W"))}},
         "0 1 2 3",
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CashFlowLayout layout = LayOut(row.flow);
        EXPECT_EQ(AxisText(layout), QString::fromUtf8(row.axis));
        EXPECT_EQ(ArrowsText(layout), row.arrows);
        // Even an empty flow must get a positive height.
        EXPECT_GT(layout.size.height(), 0);
    }
    // Drawn between its ticks, half way.
    const CashFlowLayout between = LayOut(rows[1].flow);
    // Indexes 2 and 3 take the ticks to be stored in period order from 0, so time 2.5 must land
    // exactly midway between periods 2 and 3.
    EXPECT_DOUBLE_EQ(between.arrows[0].tip.x(), (between.ticks[2].x + between.ticks[3].x) / 2);
}

// Up to twenty unequal amounts are all drawn where the width allows; in less room the
// middle is left out and "…" says so.
TEST(CashFlowLayout, LeavesOutTheMiddleOfUnequalAmountsOnlyWhenNarrow) {
    // At the typical width all 21 periods, 0 to 20, get a tick and an arrow.
    const CashFlowLayout wide = LayOut(TwentyUnequalAmounts());
    EXPECT_EQ(AxisText(wide), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");
    EXPECT_EQ(wide.arrows.size(), 21);

    // At 200 exactly one elision appears, ticks 0, 1 and 20 stay, and the layout must not grow
    // past the width it was given.
    const CashFlowLayout narrow = LayOut(TwentyUnequalAmounts(), 200);
    const QString axis = AxisText(narrow);
    SCOPED_TRACE(axis.toStdString());
    ASSERT_EQ(narrow.elisions.size(), 1);
    EXPECT_TRUE(axis.startsWith(QStringLiteral("0 1 ")));
    EXPECT_TRUE(axis.endsWith(QStringLiteral(" 20")));
    // Only checks that the elision records what it hides, not what that is.
    EXPECT_FALSE(narrow.elisions[0].hiddenAbove.isNull()); // the amounts left out, marked
    EXPECT_LE(narrow.size.width(), 200);
}

// An unknown rate or period count appears as a note. A sought value instead flags its own arrow as
// unknown and adds no note.
TEST(CashFlowLayout, MarksWhatIsUnknown) {
    const CashFlowLayout periods = LayOut(PeriodsUnknown());
    ASSERT_EQ(periods.notes.size(), 1);
    EXPECT_EQ(periods.notes[0].text, "n = ?");
    const CashFlowLayout rate = LayOut(EqualSeriesFromPresentValue());
    ASSERT_EQ(rate.notes.size(), 1);
    EXPECT_EQ(rate.notes[0].text, "i = ?");
    const CashFlowLayout value = LayOut(FutureValueSought());
    EXPECT_TRUE(value.notes.isEmpty());
    ASSERT_FALSE(value.arrows.isEmpty());
    EXPECT_TRUE(value.arrows.last().unknown);
    // Periods unknown even where they would all fit: the axis still breaks before n.
    CashFlow few = PeriodsUnknown();
    few.arrows.resize(4);
    few.periods = 3;
    EXPECT_EQ(AxisText(LayOut(few)), "0 1 … n−1 n");
}

// Larger amounts are drawn longer, within bounds that keep the smallest visible.
TEST(CashFlowLayout, ScalesArrowsWithTheirAmounts) {
    // Length is the vertical distance from base to tip. It must follow the amounts 100 < 125.4 <
    // 224 whatever the direction.
    const CashFlowLayout layout = LayOut(UnequalAmountsOfBothSigns());
    ASSERT_EQ(layout.arrows.size(), 3);
    const auto length = [&](int i) {
        return std::abs(layout.arrows[i].tip.y() - layout.arrows[i].base.y());
    };
    EXPECT_LT(length(0), length(2)); // 100 against 125.4
    EXPECT_LT(length(2), length(1)); // 125.4 against 224
    // Beside 80000, a strict proportion would shrink 600 to almost nothing. The payment arrow must
    // still be taller than one line of text.
    const CashFlowLayout series = LayOut(EqualSeriesFromPresentValue());
    const qreal shortest = std::abs(series.arrows[1].tip.y() - series.arrows[1].base.y());
    EXPECT_GT(shortest, QFontMetricsF(QApplication::font()).height()); // 600 of 80000
}

// Every text inside the drawing and clear of every other; no label crossed by another arrow.
void ExpectTextsClear(const CashFlowLayout& layout) {
    // textRects gathers every text box. Each must lie within 0 to size on both axes, and no two
    // may intersect.
    const QList<QRectF> texts = layout.textRects();
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_GE(texts[i].left(), 0) << i;
        EXPECT_LE(texts[i].right(), layout.size.width()) << i;
        EXPECT_GE(texts[i].top(), 0) << i;
        EXPECT_LE(texts[i].bottom(), layout.size.height()) << i;
        for (int j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].intersects(texts[j])) << i << " and " << j;
    }
    // An arrow crosses a label when its x lies strictly inside the label's box and its vertical
    // span overlaps the box. The label's own arrow is skipped by address.
    for (const CashFlowArrowPlace& label : layout.arrows) {
        const QRectF box = label.labelRect;
        for (const CashFlowArrowPlace& arrow : layout.arrows) {
            const qreal x = arrow.tip.x();
            const bool crosses = &label != &arrow && x > box.left() && x < box.right() &&
                                 std::max(arrow.base.y(), arrow.tip.y()) > box.top() &&
                                 std::min(arrow.base.y(), arrow.tip.y()) < box.bottom();
            EXPECT_FALSE(crosses) << label.label.toStdString() << " crosses the arrow at "
                                  << arrow.time;
        }
    }
}

// In the application's font and in the serif Chinese face the calculator shows its fields in,
// whose digits are wider.
TEST(CashFlowLayout, KeepsLabelsClearOfEachOtherAndOfOtherArrows) {
    // If this family is missing, Qt falls back to another font, and the loop then checks with that
    // font.
    QFont serif(QStringLiteral("Noto Serif CJK SC"));
    serif.setPointSizeF(10.5);
    for (const QFont& font : {QApplication::font(), serif}) {
        SCOPED_TRACE(font.family().toStdString());
        for (const NamedCase& named : kNamedCases) {
            SCOPED_TRACE(named.name);
            const CashFlowLayout layout = LayOutCashFlow(named.flow(), kTypicalWidth, font);
            // Whether "…" appears must match allDrawn in both fonts, so wider digits must not
            // elide a case that fits at 600.
            EXPECT_EQ(layout.elisions.isEmpty(), named.allDrawn);
            ExpectTextsClear(layout);
        }
    }
}

} // namespace
