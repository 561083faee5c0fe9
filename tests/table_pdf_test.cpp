#include "table/FactorTableModel.h"
#include "table/TablePdf.h"
#include "tests/support/Exports.h"
#include "tests/support/PdfReading.h"
#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

// The factor tables printed: read back with poppler's pdftotext, as a reader's program
// reads them.
namespace {

using calc::FactorKind;

// The table written as the window writes it, in the application's Chinese face.
QString WritePdf(const FactorTableSettings& settings, const QTemporaryDir& dir) {
    FactorTableModel model;
    model.setSettings(settings);
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    EXPECT_TRUE(WriteTablePdf(model, path, QApplication::font()));
    return path;
}

// The pages hold as many rows and columns as fit in 9-point text: in the fixed-pitch face a
// character is 5.4 pt wide and a row 14.1 pt high, a column as wide as the table's widest
// text and a character more. Upright, A4 holds 50 rows and 510 pt of columns after the
// period headers' 65 pt; turned, 32 rows and 757 pt. The orientation with fewer pages wins.
TEST(FactorTablePdf, PagesLikeAPrintedAppendix) {
    const struct {
        const char* name;
        FactorTableSettings settings;
        int pages;
        bool landscape;
    } rows[] = {
        {"one cell", {FactorKind::AnnuityPresent, {500, 100, 500}, {10, 1, 10}, 4}, 1, false},
        {"the textbook's 30 rates by 50 periods, 10 columns of 8 characters a page",
         {FactorKind::AnnuityPresent, {100, 100, 3000}, {1, 1, 50}, 4},
         3,
         false},
        // (F/P, 25%, 120) = 430…(12 digits).(10 decimals): 24 characters a column, 3 a page
        // upright (27 pages), 5 turned: 4 blocks of 32 rows by 5 of 5 columns.
        {"25 rates by 120 periods to ten decimals, turned",
         {FactorKind::SingleSumFuture, {100, 100, 2500}, {1, 1, 120}, 10},
         20,
         true},
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = WritePdf(row.settings, dir);
        const std::vector<PdfPage> pages = ReadPdfPages(path);
        ASSERT_EQ(static_cast<int>(pages.size()), row.pages);
        EXPECT_EQ(PdfPages(FileBytes(path)), row.pages);
        EXPECT_EQ(pages.front().width > pages.front().height, row.landscape);
        const QString text = PdfText(path);
        EXPECT_TRUE(text.contains(QStringLiteral("第 %1 页，共 %1 页").arg(row.pages)));
    }
}

// What a reader copies out of the PDF is what it shows: the title's characters exactly (a
// Noto CJK face would give 年⾦, the Kangxi radical), the superscripts of eʳⁿ, the values.
TEST(FactorTablePdf, ReadsBackAsWritten) {
    const struct {
        const char* name;
        FactorTableSettings settings;
        const char *title, *value;
    } rows[] = {
        {"(F/A, 3%, 951) to ten decimals",
         {FactorKind::AnnuityFuture, {200, 100, 300}, {949, 1, 951}, 10},
         "年金终值系数表 (F/A, i, n)",
         "53836825028382.1415200942"},
        {"e^(5% x 10)",
         {FactorKind::ContinuousFuture, {500, 100, 500}, {10, 1, 10}, 10},
         "连续复利终值系数表 eʳⁿ",
         "1.6487212707"},
        {"e^(-5% x 10)",
         {FactorKind::ContinuousPresent, {500, 100, 500}, {10, 1, 10}, 10},
         "连续复利现值系数表 e⁻ʳⁿ",
         "0.6065306597"},
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString text = PdfText(WritePdf(row.settings, dir));
        const QStringList lines = text.split('\n');
        EXPECT_EQ(lines.front(), QString::fromUtf8(row.title));
        static const QRegularExpression space(QStringLiteral("\\s+"));
        EXPECT_TRUE(text.split(space).contains(QString::fromUtf8(row.value)));
        EXPECT_TRUE(
            lines.contains(QStringLiteral("按公式计算，每一位均准确，四舍五入到 10 位小数")));
        EXPECT_TRUE(lines.contains(QStringLiteral("第 1 页，共 1 页")));
    }
}

// At ten decimals the text stays at least 9 points high (a word's box is as high as its
// face's ascent and descent, more than its size), and the values of a column line up on
// their decimal points: every character of every value is as wide as any other.
TEST(FactorTablePdf, TenDecimalsStayReadableAndLineUp) {
    QTemporaryDir dir;
    const std::vector<PdfPage> pages = ReadPdfPages(
        WritePdf({FactorKind::SingleSumFuture, {100, 100, 2500}, {1, 1, 120}, 10}, dir));
    ASSERT_FALSE(pages.empty());
    static const QRegularExpression value(QStringLiteral("^\\d+\\.\\d{10}$"));
    std::map<long, std::vector<double>> pointsByRightEdge;
    std::vector<double> characterWidths;
    for (const PdfWord& word : pages.front().words) {
        EXPECT_GE(word.bottom - word.top, 9.0) << word.text.toStdString();
        if (!value.match(word.text).hasMatch())
            continue;
        const double width = (word.right - word.left) / word.text.size();
        characterWidths.push_back(width);
        pointsByRightEdge[std::lround(word.right * 100)].push_back(word.left +
                                                                   width * word.text.indexOf('.'));
    }
    ASSERT_EQ(characterWidths.size(), 5u * 32u); // the first page's block
    const auto [narrowest, widest] =
        std::minmax_element(characterWidths.begin(), characterWidths.end());
    EXPECT_NEAR(*narrowest, *widest, 0.01);
    EXPECT_EQ(pointsByRightEdge.size(), 5u); // right-aligned: one edge a column
    for (const auto& [edge, points] : pointsByRightEdge) {
        const auto [first, last] = std::minmax_element(points.begin(), points.end());
        EXPECT_NEAR(*first, *last, 0.01) << "the column ending at " << edge / 100.0;
    }
}

} // namespace
