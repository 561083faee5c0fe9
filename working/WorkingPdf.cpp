#include "working/WorkingPdf.h"

#include "common/widgets/PdfPages.h"
#include "table/TableFaces.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

namespace {

const QUrl kImageUrl(QStringLiteral("working-image.png"));

} // namespace

FileWritten WriteWorkingPdf(const QString& path, const QString& title, const QString& html,
                            const QImage& chart, const QFont& base, const QString& plain) {
    return WriteWholeFile(path, [&](WholeFile& file) {
        QPdfWriter writer(&file);
        SetUpA4(writer, QMarginsF(18, 15, 18, 15), 300, title);
        // Every character the pages write: "页" of the page numbers is one a radical shares.
        QFont body = ExtractableChineseFont(base, plain + PdfPageNumber(1, 1));
        body.setPointSizeF(kWorkingPdfPoints);
        QFont foot = body;
        foot.setPointSizeF(kPdfLeastPoints);

        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        document.setDefaultFont(body);
        document.setDocumentMargin(0);
        QString text = html;
        if (!chart.isNull()) {
            // The chart as wide as the page: the document reads an image's width in the
            // screen's pixels and scales it to the writer's; LayOutPages keeps it within a page.
            const QScreen* screen = QGuiApplication::primaryScreen();
            const double screenDpi = screen ? std::round(screen->logicalDotsPerInchX()) : 96.0;
            const double width = PdfBody(writer, foot).width() * screenDpi / writer.logicalDpiX();
            document.addResource(QTextDocument::ImageResource, kImageUrl, chart);
            text.replace(QStringLiteral("</body>"),
                         QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p></body>")
                             .arg(kImageUrl.toString())
                             .arg(static_cast<int>(width)));
        }
        document.setHtml(text);
        return WriteDocumentPages(writer, file, document, {foot, {}});
    });
}
