#include "working/WorkingPdf.h"

#include "table/TableFaces.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kBodyPoints = 10.5;
constexpr double kFooterPoints = 9.0;
const QUrl kImageUrl(QStringLiteral("working-image.png"));

} // namespace

bool WriteDocumentPdf(QPdfWriter& writer, const QString& html, const QImage& image,
                      const QFont& base, const QString& plain) {
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRectF page(0, 0, writer.width(), writer.height());
    QFont body = ExtractableChineseFont(base, plain + QStringLiteral("第页共"));
    body.setPointSizeF(kBodyPoints);
    QFont footer = body;
    footer.setPointSizeF(kFooterPoints);
    const double footerHeight = QFontMetricsF(footer, &writer).height() * 2;

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    QString text = html;
    if (!image.isNull()) {
        // The image as wide as the page allows and no taller than a page: it is never cut. The
        // document reads an image's width in the screen's pixels and scales it from the
        // screen's resolution to the writer's.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double screenDpi = screen ? std::round(screen->logicalDotsPerInchY()) : 96.0;
        const double width = std::min(page.width(), (page.height() - footerHeight) * image.width() /
                                                        image.height() * 0.9) *
                             screenDpi / writer.logicalDpiY();
        document.addResource(QTextDocument::ImageResource, kImageUrl, image);
        text.replace(QStringLiteral("</body>"),
                     QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p></body>")
                         .arg(kImageUrl.toString())
                         .arg(static_cast<int>(width)));
    }
    document.setHtml(text);
    document.setPageSize(QSizeF(page.width(), page.height() - footerHeight));
    const int pages = document.pageCount();
    for (int k = 0; k < pages; ++k) {
        if (k > 0)
            writer.newPage();
        const double top = k * document.pageSize().height();
        painter.save();
        painter.translate(0, -top);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, top, page.width(), document.pageSize().height());
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footer);
        painter.drawText(
            QRectF(0, page.height() - footerHeight / 2, page.width(), footerHeight / 2),
            Qt::AlignHCenter | Qt::AlignVCenter,
            QStringLiteral("第 %1 页，共 %2 页").arg(k + 1).arg(pages));
    }
    return painter.end();
}
