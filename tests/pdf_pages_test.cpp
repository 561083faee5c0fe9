// The pages every PDF is printed on, read back page by page with poppler as a reader's program
// reads them. Documents made here put a heading, a section, a table's caption, a long table or
// a picture at every line near a page's foot; each page's text says where it went.
#include "common/widgets/PdfPages.h"
#include "table/TableFaces.h"
#include "tests/support/PdfReading.h"
#include "tests/support/PrintQString.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A document printed as the program prints its documents: A4 with the notebook's margins,
// 10.5-point text in a face a reader copies back as shown, each page numbered.
QStringList Printed(const QString& html, const QString& path, const QImage& picture = {}) {
    const FileWritten written = WriteWholeFile(path, [&](WholeFile& file) {
        QPdfWriter writer(&file);
        SetUpA4(writer, QMarginsF(18, 15, 18, 12), 300, QStringLiteral("试卷"));
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        document.setDocumentMargin(0);
        if (!picture.isNull())
            document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture.png")),
                                 picture);
        document.setHtml(html);
        QFont face = ExtractableChineseFont(QApplication::font(),
                                            document.toPlainText() + PdfPageNumber(1, 1));
        face.setPointSizeF(10.5);
        document.setDefaultFont(face);
        QFont foot = face;
        foot.setPointSizeF(kPdfLeastPoints);
        return WriteDocumentPages(writer, file, document, {foot, {}});
    });
    EXPECT_TRUE(written.ok()) << written.reason().toStdString();
    return PdfPageTexts(path);
}

QString WithoutBlanks(QString text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(blanks);
}

// Paragraphs of one line each, "L001" … marked so that each is found once.
QString Lines(const QString& mark, int count) {
    QString html;
    for (int k = 1; k <= count; ++k)
        html += QStringLiteral("<p style=\"margin: 0\">%1%2 一行文字</p>")
                    .arg(mark)
                    .arg(k, 3, 10, QLatin1Char('0'));
    return html;
}

// The pages (from 1) whose text holds text.
QList<int> PagesWith(const QStringList& pages, const QString& text) {
    QList<int> found;
    for (qsizetype page = 0; page < pages.size(); ++page)
        if (pages[page].contains(text))
            found << static_cast<int>(page) + 1;
    return found;
}

int PageOf(const QStringList& pages, const QString& text) {
    const QList<int> found = PagesWith(pages, text);
    EXPECT_EQ(found.size(), 1) << text.toStdString() << " is on pages " << found.size();
    return found.isEmpty() ? 0 : found.first();
}

// A picture of width × height CSS pixels, inline.
QString Picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("<p><img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\" "
                          "alt=\"图\"></p>")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(width)
        .arg(height);
}

// A table under its caption, "逐步搜索：", with a header row and rows R001 ….
QString CaptionedTable(int rows) {
    QString html = QStringLiteral("<p><b>逐步搜索：</b></p><table border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"3\"><thead><tr><th>利率 i</th><th>现值 PV</th>"
                                  "</tr></thead>");
    for (int k = 1; k <= rows; ++k)
        html += QStringLiteral("<tr><td>R%1</td><td>%2</td></tr>")
                    .arg(k, 3, 10, QLatin1Char('0'))
                    .arg(1000 * k);
    return html + QStringLiteral("</table>");
}

struct Layout {
    const char* name;
    // What follows the lines that fill the page above it, from how many lines a page holds.
    std::function<QString(int perPage)> tail;
    std::function<void(const QStringList& pages, const QString& path)> holds;
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

// Each page numbered "第 k 页，共 N 页", and every line on exactly one page: a line moved on
// to the next page never shows at the foot of this one as well.
void ExpectNumberedAndWhole(const QStringList& pages, const QString& html) {
    for (qsizetype page = 0; page < pages.size(); ++page)
        EXPECT_TRUE(pages[page].contains(PdfPageNumber(page + 1, pages.size()))) << page + 1;
    static const QRegularExpression mark(QStringLiteral("[LBPR]\\d{3}"));
    for (auto m = mark.globalMatch(html); m.hasNext();) {
        const QString line = m.next().captured();
        EXPECT_EQ(PagesWith(pages, line).size(), 1) << line.toStdString();
    }
}

class PageBreaks : public testing::TestWithParam<Layout> {};

// Whichever line near a page's foot the case starts at, it holds.
TEST_P(PageBreaks, HoldWhereverTheyFall) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("试卷.pdf"));
    // How many lines of filling the first page holds.
    const int perPage = static_cast<int>(Printed(Lines(QStringLiteral("L"), 120), path)
                                             .first()
                                             .count(QRegularExpression(QStringLiteral("L\\d{3}"))));
    ASSERT_GT(perPage, 30);
    for (int filling = perPage - 6; filling <= perPage + 1; ++filling) {
        SCOPED_TRACE(filling);
        const QString html = Lines(QStringLiteral("L"), filling) + GetParam().tail(perPage);
        const QStringList pages = Printed(html, path);
        ExpectNumberedAndWhole(pages, html);
        GetParam().holds(pages, path);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageBreaks,
    testing::Values(
        Layout{"AHeadingStaysWithItsParagraph",
               [](int) {
                   return QStringLiteral("<h2>标题甲</h2><p>正文甲，第一行。</p>") +
                          Lines(QStringLiteral("B"), 80);
               },
               [](const QStringList& pages, const QString&) {
                   EXPECT_EQ(PageOf(pages, QStringLiteral("标题甲")),
                             PageOf(pages, QStringLiteral("正文甲")));
               }},
        Layout{"ASectionThatFitsAPageIsNotSplit",
               [](int) {
                   return QStringLiteral("<h2>第二节</h2>") + Lines(QStringLiteral("B"), 12) +
                          QStringLiteral("<h2>第三节</h2>") + Lines(QStringLiteral("P"), 3);
               },
               [](const QStringList& pages, const QString&) {
                   const int page = PageOf(pages, QStringLiteral("第二节"));
                   for (int k = 1; k <= 12; ++k)
                       EXPECT_EQ(PageOf(pages, QStringLiteral("B%1").arg(k, 3, 10, QChar('0'))),
                                 page);
               }},
        Layout{"ACaptionStaysWithItsHeaderAndFirstRows", [](int) { return CaptionedTable(6); },
               [](const QStringList& pages, const QString&) {
                   // The header again above the rows a next page holds.
                   const int page = PageOf(pages, QStringLiteral("逐步搜索："));
                   EXPECT_EQ(PagesWith(pages, QStringLiteral("现值 PV")).value(0), page);
                   EXPECT_EQ(PageOf(pages, QStringLiteral("R002")), page);
               }},
        Layout{"ALongTableRepeatsItsHeaderOnEachPage", [](int) { return CaptionedTable(150); },
               [](const QStringList& pages, const QString&) {
                   const QList<int> rows = PagesWith(pages, QStringLiteral("R1"));
                   ASSERT_GE(rows.size(), 2);
                   for (int page : rows)
                       EXPECT_TRUE(pages[page - 1].contains(QStringLiteral("现值 PV"))) << page;
               }},
        // A picture of a third of a page at the end of a section longer than a page, the
        // picture near the next page's foot.
        Layout{
            "APictureStandsWithTextOfItsSection",
            [](int perPage) {
                return QStringLiteral("<h2>第四节</h2>") + Lines(QStringLiteral("P"), perPage - 8) +
                       Picture(560, 320);
            },
            [](const QStringList& pages, const QString& path) {
                const QStringList images = PdfImages(path);
                ASSERT_EQ(images.size(), 1);
                const int page = images.first().split(' ', Qt::SkipEmptyParts).first().toInt();
                ASSERT_GE(page, 1);
                EXPECT_TRUE(pages[page - 1].contains(QRegularExpression(QStringLiteral("P\\d{3}"))))
                    << pages[page - 1].toStdString();
            }}),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

// A picture drawn larger than its own size (its pixels at their device pixel ratio) is drawn
// smaller where that lets it stand at the foot of a page with its text, never below its own
// size. The section ends in it wherever near a page's foot it falls.
TEST(PdfPictures, ShrinkToStandWithTheirTextNeverBelowTheirOwnSize) {
    QImage picture(1120, 640, QImage::Format_RGB32); // 560 × 320 at twice the resolution
    picture.fill(Qt::darkCyan);
    picture.setDevicePixelRatio(2);
    const double ownWidth = 560 * 0.75, givenWidth = 640 * 0.75; // points
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("图.pdf"));
    const int perPage = static_cast<int>(Printed(Lines(QStringLiteral("L"), 120), path)
                                             .first()
                                             .count(QRegularExpression(QStringLiteral("L\\d{3}"))));
    ASSERT_GT(perPage, 30);
    int shrunk = 0;
    for (int filling = perPage - 26; filling <= perPage - 10; ++filling) {
        SCOPED_TRACE(filling);
        const QString html = Lines(QStringLiteral("L"), filling) +
                             QStringLiteral("<h2>第五节</h2>") +
                             Lines(QStringLiteral("P"), perPage - 8) +
                             QStringLiteral("<p><img src=\"picture.png\" width=\"640\"></p>");
        const QStringList pages = Printed(html, path, picture);
        ExpectNumberedAndWhole(pages, html);
        const QStringList images = PdfImages(path);
        ASSERT_EQ(images.size(), 1);
        const QStringList image = images.first().split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(image.size(), 13);
        const int page = image[0].toInt();
        const double width = image[3].toDouble() / image[12].toDouble() * 72;
        EXPECT_TRUE(pages.value(page - 1).contains(QRegularExpression(QStringLiteral("P\\d{3}"))));
        EXPECT_GE(width, ownWidth - 1);
        EXPECT_LE(width, givenWidth + 1);
        shrunk += width < givenWidth - 1;
    }
    EXPECT_GT(shrunk, 0) << "no place where drawing it smaller let it stay";
}

// A reader copying a power out of the PDF gets the plain text's notation: superscripts where
// every character has one, "^(…)" otherwise.
TEST(PdfPowers, ReadAsThePlainTextWritesThem) {
    const struct {
        const char *name, *html, *read;
    } rows[] = {
        {"digits", "(1 + 5%)<sup>10</sup>", "(1 + 5%)¹⁰"},
        {"a sign and a letter", "A × [1 − (1 + i)<sup>−n</sup>] / i", "A × [1 − (1 + i)⁻ⁿ] / i"},
        {"a sum kept on one line",
         "<span style=\"white-space: nowrap\">(1 + i)<sup>n − j + 1</sup></span>", "(1 + i)ⁿ⁻ʲ⁺¹"},
        {"a decimal, which has no superscript point", "(1 + 0.06)<sup>9.60402049657</sup>",
         "(1 + 0.06)^(9.60402049657)"},
    };
    QTemporaryDir folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList pages =
            Printed(QStringLiteral("<p>验算：%1</p>").arg(QString::fromUtf8(row.html)),
                    folder.filePath(QStringLiteral("幂.pdf")));
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(
            WithoutBlanks(pages.first()).contains(WithoutBlanks(QString::fromUtf8(row.read))))
            << pages.first().toStdString();
    }
}

// No character under 9 points: small type, CSS pixels, a smaller step, an exponent and an
// index are raised to it; the text around them keeps its size.
TEST(PdfSizes, NoCharacterUnderNinePoints) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("字号.pdf"));
    Printed(QStringLiteral("<h1>大标题</h1><p>正文 (1 + 5%)<sup>10</sup> 与 i<sub>1</sub>；"
                           "<span style=\"font-size: 6pt\">六磅注释</span>；"
                           "<span style=\"font-size: 8px\">八像素注释</span>；"
                           "<small>小一号注释</small></p>"),
            path);
    const std::vector<PdfRun> runs = PdfTextRuns(path);
    ASSERT_GE(runs.size(), 3u);
    for (const PdfRun& run : runs)
        EXPECT_GE(run.points, kPdfLeastPoints - kPdfSizeReading) << run.text.toStdString();
    const auto sizeOf = [&runs](const QString& text) {
        for (const PdfRun& run : runs)
            if (run.text.contains(text))
                return run.points;
        ADD_FAILURE() << "no run " << text.toStdString();
        return 0.0;
    };
    EXPECT_NEAR(sizeOf(QStringLiteral("正文")), 10.5, kPdfSizeReading);
    EXPECT_GT(sizeOf(QStringLiteral("大标题")), 10.5);
}

} // namespace
