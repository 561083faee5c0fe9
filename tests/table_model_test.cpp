/*
 * Checks the factor table code against exact values. A FactorTableModel is given a kind, a rate
 * axis in hundredths of a percent, a period axis and a count of decimals. Its cells, headers,
 * titles, accessible texts and marks are then read back. Further tests hold FactorRowDigits to
 * FactorDigits cell by cell, check PercentText, and check how AxisHolding widens or narrows a
 * TableAxis to take in given values.
 */
#include "table/FactorDigits.h"
#include "table/FactorTableModel.h"
#include "common/NumberText.h"
#include "table/FactorText.h"
#include "table/TableAxis.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using calc::FactorKind;

// A table of one cell, at a rate in hundredths of a percent and a number of periods.
FactorTableSettings OneCell(FactorKind kind, int rate, int periods, int decimals = 4) {
    // Each axis is first, step, last, so first equal to last gives one column and one row;
    // decimals default to 4.
    return {kind, {rate, 1, rate}, {periods, 1, periods}, decimals};
}

QString Shown(const FactorTableModel& model, int row, int column, int role = Qt::DisplayRole) {
    // Reads a cell's text through data(): the display text by default, or the accessible text with
    // that role.
    return model.data(model.index(row, column), role).toString();
}

TEST(FactorTableModel, ShowsEachFactorAsTheTextbookPrintsIt) {
    // Worked: (F/P, 10%, 5) is 1.1^5 = 1.61051, shown 1.6105; at −150 % the base 1 + i is −0.5,
    // and the cell shows a dash.
    const struct {
        const char* name;
        FactorKind kind;
        int rate, periods, decimals;
        const char* shown;
    } rows[] = {
        {"(F/P, 10%, 5)", FactorKind::SingleSumFuture, 1000, 5, 4, "1.6105"},
        {"(P/F, 10%, 5)", FactorKind::SingleSumPresent, 1000, 5, 4, "0.6209"},
        {"(F/A, 10%, 5)", FactorKind::AnnuityFuture, 1000, 5, 4, "6.1051"},
        {"(P/A, 10%, 5)", FactorKind::AnnuityPresent, 1000, 5, 4, "3.7908"},
        {"(P/A, 7%, 5)", FactorKind::AnnuityPresent, 700, 5, 4, "4.1002"},
        {"(P/A, 8%, 5)", FactorKind::AnnuityPresent, 800, 5, 4, "3.9927"},
        {"e^(100% x 1)", FactorKind::ContinuousFuture, 10000, 1, 4, "2.7183"},
        {"e^(-10% x 10)", FactorKind::ContinuousPresent, 1000, 10, 4, "0.3679"},
        {"(P/A, 10%, 5) to 2 decimals", FactorKind::AnnuityPresent, 1000, 5, 2, "3.79"},
        {"(P/A, 10%, 5) to 10 decimals", FactorKind::AnnuityPresent, 1000, 5, 10, "3.7907867694"},
        {"(F/A, 0%, 10) is n", FactorKind::AnnuityFuture, 0, 10, 4, "10.0000"},
        {"(P/A, 0%, 10) is n", FactorKind::AnnuityPresent, 0, 10, 4, "10.0000"},
        {"(F/P, 10%, 0)", FactorKind::SingleSumFuture, 1000, 0, 4, "1.0000"},
        {"(P/A, 10%, 0)", FactorKind::AnnuityPresent, 1000, 0, 4, "0.0000"},
        {"(F/P, 0.01%, 1)", FactorKind::SingleSumFuture, 1, 1, 4, "1.0001"},
        {"(P/A, 0.01%, 360)", FactorKind::AnnuityPresent, 1, 360, 4, "353.5797"},
        {"(F/P, 30%, 1000) in exponent form", FactorKind::SingleSumFuture, 3000, 1000, 4,
         "8.7771e+113"},
        {"(F/P, 1000%, 1000) beyond a double", FactorKind::SingleSumFuture, 100000, 1000, 4,
         "2.4699e+1041"},
        {"(F/P, -150%, 1) has no value", FactorKind::SingleSumFuture, -15000, 1, 4, "—"},
    };
    // One model serves every row, and setSettings replaces its single cell each time.
    FactorTableModel model;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        model.setSettings(OneCell(row.kind, row.rate, row.periods, row.decimals));
        EXPECT_EQ(Shown(model, 0, 0), QString::fromUtf8(row.shown));
    }
}

// Every digit shown is the true factor's, correctly rounded (half up). The expected texts
// come from Python's fractions module: with i = k/10000 each discrete factor is an exact
// fraction, ((10000 + k)/10000)^n and so on, rounded as floor((2 p 10^d + q) / 2q); in
// exponent form p / (q 10^(e − d)) is rounded the same way. e^(rn) is decimal.Decimal(rn)
// .exp() at 60 digits, which the decimal module rounds correctly.
TEST(FactorTableModel, WritesEveryDigitRight) {
    // (P/A, 1000%, 1000) is (1 − 11^−1000)/10, which rounds to 0.1; at −99.99 % the base 1 + i is
    // 0.0001, so the present factor is 10^4000; e^−10000 shows as zeros rather than in exponent
    // form, so only large values take that form.
    const struct {
        const char* name;
        FactorKind kind;
        int rate, periods, decimals;
        const char* shown;
    } rows[] = {
        // In a double the nearest value is 53836825028381.9765625: even the units were wrong.
        {"(F/A, 3%, 951) past a double's digits", FactorKind::AnnuityFuture, 300, 951, 10,
         "53836825028382.1415200942"},
        {"(F/A, 2%, 951)", FactorKind::AnnuityFuture, 200, 951, 10, "7546287500.3854307485"},
        {"(P/A, 10%, 5)", FactorKind::AnnuityPresent, 1000, 5, 10, "3.7907867694"},
        {"(P/A, 0.01%, 360)", FactorKind::AnnuityPresent, 1, 360, 10, "353.5797027853"},
        {"(P/A, 1000%, 1000)", FactorKind::AnnuityPresent, 100000, 1000, 10, "0.1000000000"},
        {"(F/P, 30%, 1000)", FactorKind::SingleSumFuture, 3000, 1000, 10, "8.7771254730e+113"},
        {"(F/P, 1000%, 1000) is 11^1000", FactorKind::SingleSumFuture, 100000, 1000, 10,
         "2.4699329180e+1041"},
        {"(P/F, -99.99%, 1000) is 10^4000", FactorKind::SingleSumPresent, -9999, 1000, 10,
         "1.0000000000e+4000"},
        {"(F/P, 900%, 15) is 10^15, the first in exponent form", FactorKind::SingleSumFuture, 90000,
         15, 4, "1.0000e+15"},
        // Exact halves round up, as a textbook's tables do: 1.005 and 1.5^3 = 3.375.
        {"(F/P, 0.5%, 1) is 1.005", FactorKind::SingleSumFuture, 50, 1, 2, "1.01"},
        {"(F/P, 50%, 3) is 3.375", FactorKind::SingleSumFuture, 5000, 3, 2, "3.38"},
        {"e^(5% x 10)", FactorKind::ContinuousFuture, 500, 10, 10, "1.6487212707"},
        {"e^(100% x 1) is e", FactorKind::ContinuousFuture, 10000, 1, 10, "2.7182818285"},
        {"e^(0.01% x 1)", FactorKind::ContinuousFuture, 1, 1, 10, "1.0001000050"},
        {"e^(1000% x 1000)", FactorKind::ContinuousFuture, 100000, 1000, 10, "8.8068182257e+4342"},
        {"e^(-10% x 10)", FactorKind::ContinuousPresent, 1000, 10, 10, "0.3678794412"},
        {"e^(-1000% x 1000)", FactorKind::ContinuousPresent, 100000, 1000, 10, "0.0000000000"},
    };
    FactorTableModel model;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        model.setSettings(OneCell(row.kind, row.rate, row.periods, row.decimals));
        EXPECT_EQ(Shown(model, 0, 0), QString::fromUtf8(row.shown));
    }
}

// The exports compute a table row after row, each power from the row before; the window
// computes every cell by itself. Both must write the same digits, here for every kind at
// rates from -99.99 % to 1000 % over 0 to 1000 periods, to ten decimals.
TEST(FactorRowDigits, WritesWhatEachCellWrites) {
    // The rates run from −99.99 % through 0 and 0.01 % up to 1000 %, written in hundredths.
    const std::vector<int> rates{-9999, -5000, 0, 1, 300, 5000, 100000};
    for (FactorKind kind : calc::kFactorKinds) {
        FactorRowDigits rows(kind, rates, 0, 1, 10);
        for (int periods = 0; periods <= 1000; ++periods) {
            // The k-th call of next() is compared with the cell at k periods, so a row that drifts
            // shows at the first period where it differs.
            const std::vector<std::string>& row = rows.next();
            // ASSERT stops the whole test at the first mismatch instead of reporting every later
            // period of the same drift.
            for (std::size_t c = 0; c < rates.size(); ++c)
                ASSERT_EQ(row[c], FactorDigits(kind, rates[c], periods, 10))
                    << "kind " << static_cast<int>(kind) << ", rate " << rates[c] << ", n "
                    << periods;
        }
    }
}

// The default is the textbook's appendix, the headers in its notation.
TEST(FactorTableModel, DefaultsToOneToThirtyPercentOverFiftyPeriods) {
    FactorTableModel model;
    // Rates 100 to 3000 by 100 give (3000 − 100)/100 + 1 = 30 columns; periods 1 to 50 by 1 give
    // 50 rows.
    model.setSettings({FactorKind::AnnuityPresent, {100, 100, 3000}, {1, 1, 50}, 4});
    EXPECT_EQ(model.rowCount(), 50);
    EXPECT_EQ(model.columnCount(), 30);
    EXPECT_EQ(model.caption(), "(P/A, i, n)");
    EXPECT_EQ(model.title(), "年金现值系数表 (P/A, i, n)");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "i = 1%");
    EXPECT_EQ(model.headerData(29, Qt::Horizontal).toString(), "i = 30%");
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), "n = 1");
    EXPECT_EQ(model.headerData(49, Qt::Vertical).toString(), "n = 50");
    // As a spreadsheet reads them, in the CSV and the copied text.
    EXPECT_EQ(model.rateNumber(0), "1%");
    // These bare numbers carry no "i =" or "n =" prefix, unlike the headers.
    EXPECT_EQ(model.periodNumber(49), "50");
    // Row 4 is n = 5 and column 9 is i = 10 %, so the cell is (P/A, 10%, 5) = 3.7908.
    EXPECT_EQ(Shown(model, 4, 9), "3.7908");
    // The accessible text names the cell in its notation, followed by the value shown.
    EXPECT_EQ(Shown(model, 4, 9, Qt::AccessibleTextRole), "(P/A, 10%, 5) = 3.7908");
    EXPECT_EQ(model.headerData(9, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
              "利率 i = 10%");
    EXPECT_EQ(model.headerData(4, Qt::Vertical, Qt::AccessibleTextRole).toString(), "期数 n = 5");
}

TEST(FactorTableModel, NamesEachTableInItsOwnNotation) {
    const struct {
        FactorKind kind;
        const char *title, *rateHeader, *cell;
    } rows[] = {
        {FactorKind::SingleSumFuture, "复利终值系数表 (F/P, i, n)", "i = 5%",
         "(F/P, 5%, 10) = 1.6289"},
        {FactorKind::SingleSumPresent, "复利现值系数表 (P/F, i, n)", "i = 5%",
         "(P/F, 5%, 10) = 0.6139"},
        {FactorKind::AnnuityFuture, "年金终值系数表 (F/A, i, n)", "i = 5%",
         "(F/A, 5%, 10) = 12.5779"},
        {FactorKind::AnnuityPresent, "年金现值系数表 (P/A, i, n)", "i = 5%",
         "(P/A, 5%, 10) = 7.7217"},
        {FactorKind::ContinuousFuture, "连续复利终值系数表 eʳⁿ", "r = 5%", "e^(5% × 10) = 1.6487"},
        {FactorKind::ContinuousPresent, "连续复利现值系数表 e⁻ʳⁿ", "r = 5%",
         "e^(−5% × 10) = 0.6065"},
    };
    FactorTableModel model;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // 5 % over 10 periods at the default 4 decimals; the continuous kinds head their columns
        // with r and the others with i.
        model.setSettings(OneCell(row.kind, 500, 10));
        EXPECT_EQ(model.title(), QString::fromUtf8(row.title));
        EXPECT_EQ(model.rateHeader(0), QString::fromUtf8(row.rateHeader));
        EXPECT_EQ(Shown(model, 0, 0, Qt::AccessibleTextRole), QString::fromUtf8(row.cell));
    }
}

// 1000 rates by 1000 periods: the cells are computed as asked, the far corner too.
TEST(FactorTableModel, HoldsTheLargestTable) {
    FactorTableModel model;
    // 100 to 100000 by 100 is 1000 columns, and 1 to 1000 is 1000 rows; the corner is 1000 % over
    // 1000 periods, (1 − 11^−1000)/10 to four decimals.
    model.setSettings({FactorKind::AnnuityPresent, {100, 100, 100000}, {1, 1, 1000}, 4});
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(model.columnCount(), 1000);
    EXPECT_EQ(model.headerData(999, Qt::Horizontal).toString(), "i = 1000%");
    EXPECT_EQ(model.headerData(999, Qt::Vertical).toString(), "n = 1000");
    EXPECT_EQ(Shown(model, 999, 999, Qt::AccessibleTextRole), "(P/A, 1000%, 1000) = 0.1000");
}

TEST(FactorTableModel, StepsByAHundredthOfAPercent) {
    FactorTableModel model;
    // Rates 1 to 100 by 1 run from 0.01 % to 1 %: column 9 is 10 hundredths, 0.1 %, and column 24
    // is 0.25 %, so its factor over one period is 1.0025.
    model.setSettings({FactorKind::SingleSumFuture, {1, 1, 100}, {1, 1, 50}, 4});
    EXPECT_EQ(model.columnCount(), 100);
    EXPECT_EQ(model.rateHeader(0), "i = 0.01%");
    EXPECT_EQ(model.rateHeader(9), "i = 0.1%");
    EXPECT_EQ(model.rateHeader(24), "i = 0.25%");
    EXPECT_EQ(Shown(model, 0, 0), "1.0001");
    EXPECT_EQ(Shown(model, 0, 24), "1.0025");
}

TEST(FactorTableModel, MarksCellsByRateAndPeriods) {
    FactorTableModel model;
    // Columns step 0 %, 1 %, 2 % and so on, so columns 0 and 1 hold the marked rates 0 and 100,
    // and row 359 is n = 360.
    model.setSettings({FactorKind::AnnuityPresent, {0, 100, 3000}, {1, 1, 360}, 4});
    // Marks are pairs of a rate in hundredths and a period count, not row and column indexes.
    model.setMarked({{0, 360}, {100, 360}});
    for (const QModelIndex& index : {model.index(359, 0), model.index(359, 1)}) {
        EXPECT_TRUE(index.data(FactorTableModel::MarkedRole).toBool());
        EXPECT_TRUE(index.data(Qt::BackgroundRole).isValid());
    }
    // An unmarked cell returns no background at all, an invalid QVariant, rather than a plain
    // colour.
    EXPECT_FALSE(model.index(359, 2).data(FactorTableModel::MarkedRole).toBool());
    EXPECT_FALSE(model.index(359, 2).data(Qt::BackgroundRole).isValid());
}

TEST(PercentText, WritesARateAsShortAsItIs) {
    const struct {
        int hundredths;
        const char* text;
    } rows[] = {{500, "5%"},      {250, "2.5%"}, {1, "0.01%"},   {10, "0.1%"},
                {1234, "12.34%"}, {0, "0%"},     {-50, "-0.5%"}, {100000, "1000%"}};
    // Trailing zeros are dropped: 250 hundredths is 2.5 %, and 10 is 0.1 %.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(PercentText(row.hundredths), row.text);
    }
}

// Prints an axis as first..last by step, so a failing comparison reads as a range.
std::string Text(const TableAxis& axis) {
    return std::to_string(axis.first) + ".." + std::to_string(axis.last) + " by " +
           std::to_string(axis.step);
}

TEST(AxisHolding, ChangesTheRangeAsLittleAsItCan) {
    // 1 % to 30 % by 1 %, thirty columns.
    const TableAxis textbook{100, 100, 3000};
    const struct {
        const char* name;
        TableAxis axis;
        std::vector<int> values;
        int maxCount;
        TableAxis held;
    } rows[] = {
        {"a rate shown stays", textbook, {500}, 1000, textbook},
        {"a rate above widens the last", textbook, {4500}, 1000, {100, 100, 4500}},
        {"a rate below widens the first", textbook, {0}, 1000, {0, 100, 3000}},
        {"a rate between columns halves the step", textbook, {250}, 1000, {100, 50, 3000}},
        {"a bracket of 0% and 1%", textbook, {0, 100}, 1000, {0, 100, 3000}},
        {"too many columns: narrowed from the old first", textbook, {257}, 1000, {100, 1, 1099}},
        {"too many columns: narrowed to end at the rate", textbook, {2957}, 1000, {1958, 1, 2957}},
        {"a bracket too wide for the step: their distance",
         textbook,
         {1, 2000},
         1000,
         {1, 1999, 2000}},
        {"a later period widens the rows", {1, 1, 50}, {360}, 1001, {1, 1, 360}},
        {"period 0 widens the first row", {1, 1, 50}, {0}, 1001, {0, 1, 50}},
    };
    // Worked: 250 lies between 200 and 300, so the step halves to 50 and 100..3000 by 50 makes 59
    // columns; 257 needs a step of 1, and 1000 columns from the old first 100 end at 1099; 2957
    // gives 1958..2957 the same way; the pair 1 and 2000 takes their distance, 1999, as the step.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Text(AxisHolding(row.axis, row.values, row.maxCount)), Text(row.held));
    }
}

} // namespace
