// The cash-flow diagram drawn: as an image of the size asked for, at 1× and 2×, as an HTML
// image with its alt text, and on a PDF page whose text reads back.
#include "tests/cashflow_cases.h"
#include "tests/support/PrintQString.h"
#include "working/CashFlowDiagramDrawing.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace cashflow_cases;

// The pixels of a rectangle that are not white.
int InkedPixels(const QImage& image, const QRect& area) {
    int inked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++inked;
    return inked;
}

TEST(CashFlowImage, DrawsAtTheSizeAskedForAtEachScale) {
    for (const qreal scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage image = CashFlowImage(EqualSeriesFromPresentValue(), QSize(600, 240),
                                           QApplication::font(), scale);
        EXPECT_EQ(image.size(), QSize(600, 240) * scale);
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(600, 240));
        const QRect all = image.rect();
        // Ink in each half: the axis runs the whole width, PV rises at the left, the payments
        // hang at both ends.
        const int w = all.width() / 2, h = all.height() / 2;
        for (const QRect& half : {QRect(0, 0, w, all.height()), QRect(w, 0, w, all.height()),
                                  QRect(0, 0, all.width(), h), QRect(0, h, all.width(), h)})
            EXPECT_GT(InkedPixels(image, half), 200 * scale * scale);
        EXPECT_LT(InkedPixels(image, all), all.width() * all.height() / 4); // on white
    }
}

TEST(CashFlowImage, TagEmbedsThePngWithTheDescriptionAsAltText) {
    const QString tag =
        CashFlowImageTag(UnequalAmountsOfBothSigns(), QSize(600, 0), QApplication::font());
    static const QRegularExpression form(QStringLiteral(
        R"re(^<img src="data:image/png;base64,([A-Za-z0-9+/=]+)" width="600" height="(\d+)" alt="([^"]*)">$)re"));
    const QRegularExpressionMatch match = form.match(tag);
    ASSERT_TRUE(match.hasMatch()) << tag.left(120).toStdString();
    const int height = match.captured(2).toInt();
    EXPECT_GT(height, 60);
    EXPECT_LT(height, 600);
    const QImage image =
        QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
    EXPECT_EQ(image.size(), QSize(1200, 2 * height));
    EXPECT_EQ(match.captured(3), "现金流量图：时间轴 0 至 2 期；第 0 期向下 100（PV）；第 1 期向上 "
                                 "224；第 2 期向下 125.4；未知 i = ?");
}

TEST(CashFlowImage, AltTextIsEscaped) {
    CashFlow flow{1, false, QString(), {Arrow(1, +1, QStringLiteral("\"<B>\" & 1"))}};
    const QString tag = CashFlowImageTag(flow, QSize(300, 120), QApplication::font());
    EXPECT_TRUE(tag.endsWith(
        QStringLiteral("alt=\"现金流量图：时间轴 0 至 1 期；第 1 期向上 &quot;&lt;B&gt;&quot; "
                       "&amp; 1\">")));
}

// On a PDF page of 300 dots an inch, measured on the page, not the screen: the text is
// there to read back.
TEST(CashFlowPdf, TextReadsBack) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) not found";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("diagram.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        QPainter painter(&writer);
        const qreal width = writer.width();
        PaintCashFlow(painter, QRectF(0, 0, width, width / 2.5), EqualSeriesFromPresentValue(),
                      QApplication::font());
    }
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    SCOPED_TRACE(text.toStdString());
    for (const char* expected : {"PV = 80000", "A = 600", "359", "360", "…"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_TRUE(QString(text).remove(QLatin1Char(' ')).contains(QStringLiteral("i=?")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\b0 +1 +2 +3\\b")).match(text).hasMatch());
}

} // namespace
