#include "notebook/widgets/NotebookPdf.h"

#include "notebook/widgets/NotebookDocument.h"
#include "table/TableFaces.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int kResolution = 300;
// An image at most this part of a page's height, so that a heading can stand above it.
constexpr double kMostOfPage = 0.8;
// The room kept free at the top and the bottom of each page's text, in millimetres.
constexpr double kPageEdge = 1;

QString PageNumber(int page, int pages) {
    return QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages);
}

// The size of an image in the document's own pixels: as the HTML gives it, or the image's.
QSizeF naturalSize(const QTextDocument& document, const QTextImageFormat& image) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
    QSizeF size;
    if (resource.canConvert<QImage>())
        size = resource.value<QImage>().size();
    if (resource.canConvert<QPixmap>() && size.isEmpty())
        size = resource.value<QPixmap>().size();
    const double width = image.width(), height = image.height();
    if (width > 0 && height > 0)
        return {width, height};
    if (size.isEmpty())
        return {width, height};
    if (width > 0)
        return {width, size.height() * width / size.width()};
    if (height > 0)
        return {size.width() * height / size.height(), height};
    return size;
}

// Raises text below the least size to it and scales images down to fit a page (room, in the
// document's pixels); the document's formats are changed after the walk, which they move.
void fitToPages(QTextDocument& document, const QSizeF& room) {
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            bool changed = false;
            if (format.isImageFormat()) {
                QTextImageFormat image = format.toImageFormat();
                const QSizeF size = naturalSize(document, image);
                if (size.width() > 0 && size.height() > 0) {
                    const double scale = std::min({1.0, room.width() / size.width(),
                                                   room.height() * kMostOfPage / size.height()});
                    image.setWidth(size.width() * scale);
                    image.setHeight(size.height() * scale);
                    format = image;
                    changed = true;
                }
            } else {
                if (format.hasProperty(QTextFormat::FontPixelSize)) {
                    // A CSS pixel is three quarters of a point.
                    format.setFontPointSize(format.intProperty(QTextFormat::FontPixelSize) * 0.75);
                    format.clearProperty(QTextFormat::FontPixelSize);
                    changed = true;
                }
                if (format.hasProperty(QTextFormat::FontPointSize) &&
                    format.fontPointSize() < kNotebookPdfLeastPoints) {
                    format.setFontPointSize(kNotebookPdfLeastPoints);
                    changed = true;
                }
                if (format.intProperty(QTextFormat::FontSizeAdjustment) < 0) {
                    format.clearProperty(QTextFormat::FontSizeAdjustment);
                    changed = true;
                }
            }
            if (changed)
                changes.push_back({{fragment.position(), fragment.length()}, format});
        }
    }
    QTextCursor cursor(&document);
    for (const auto& [span, format] : changes) {
        cursor.setPosition(span.first);
        cursor.setPosition(span.first + span.second, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

// The document's pixels per device pixel: Qt's text document sizes images and CSS pixels
// at the screen's resolution, and scales them to a device of another.
double documentPixel(const QPaintDevice& device) {
    double screenDpi = 96;
    if (!QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            screenDpi = std::round(screen->logicalDotsPerInchX());
    return device.logicalDpiX() / screenDpi;
}

} // namespace

bool WriteNotebookPdf(const Notebook& notebook, const QString& name, const RenderProblem& render,
                      const QString& path, const QFont& chineseFace) {
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter));
    writer.setTitle(name);
    writer.setCreator(QStringLiteral("Orvanta"));

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    document.setDocumentMargin(0);
    document.setDefaultStyleSheet(QStringLiteral("h1 { font-size: 16pt; } h2 { font-size: 13pt; }"
                                                 " .source { color: #444444; }"));
    document.setHtml(NotebookBodyHtml(notebook, name, render));

    QFont text(chineseFace);
    text.setPointSizeF(kNotebookPdfPoints);
    // Every character the pages write: "页" of the page numbers is one a radical shares.
    text = ExtractableChineseFont(text, document.toPlainText() + PageNumber(1, 1));
    document.setDefaultFont(text);
    QFont foot(text);
    foot.setPointSizeF(kNotebookPdfLeastPoints);

    const QRectF page = writer.pageLayout().paintRectPixels(kResolution);
    const double footHeight = QFontMetricsF(foot, &writer).height() * 2.5;
    const QSizeF body(page.width(), page.height() - footHeight);
    fitToPages(document, body / documentPixel(writer));
    // A little room above and below each page's text: a line the layout moves on to the next
    // page starts below the page's edge, so that drawing one page (all that meets its clip)
    // never draws the first line of the next, nor an image of it, hidden or in part.
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setTopMargin(kPageEdge * kResolution / 25.4);
    frame.setBottomMargin(kPageEdge * kResolution / 25.4);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(body);
    const int pages = document.pageCount();

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !writer.newPage())
            return false;
        painter.save();
        painter.translate(0, -index * body.height());
        document.drawContents(&painter, QRectF(QPointF(0, index * body.height()), body));
        painter.restore();
        painter.setFont(foot);
        painter.drawText(QRectF(0, body.height(), body.width(), footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom, PageNumber(index + 1, pages));
    }
    return painter.end();
}
