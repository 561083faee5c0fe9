#pragma once

#include "common/WholeFile.h"

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QPdfWriter;
class QTextDocument;

// The pages every PDF of the program is printed on: A4, each page's foot giving its number,
// "第 1 页，共 3 页", and no character smaller than kPdfLeastPoints. The working, the notebook
// and the factor tables all go through here: a document of rich text is laid out on the pages
// by LayOutPages, a page drawn otherwise (a block of the factor tables) by WritePdfPages.
inline constexpr double kPdfLeastPoints = 9;

// "第 1 页，共 3 页".
QString PdfPageNumber(int page, int pages);

// Sets writer to A4 pages in that orientation, with those margins in millimetres, at that
// resolution, and names the document.
void SetUpA4(QPdfWriter& writer, const QMarginsF& millimetres, int resolution, const QString& title,
             QPageLayout::Orientation orientation = QPageLayout::Portrait);

// A page's foot, two lines of face high: the page's number in the middle or, beside a note,
// the note at the left and the number at the right.
struct PdfFoot {
    QFont face;
    QString note;
};

// Where a page's body goes: the page's printable area above its foot, in writer's pixels, from
// the area's top left.
QRectF PdfBody(const QPdfWriter& writer, const QFont& footFace);

// Writes `pages` pages to writer, each its body drawn by drawBody (in PdfBody's coordinates,
// its page's index) and its foot. A write the file refused stops them at the next page.
// Returns whether every page was drawn.
bool WritePdfPages(QPdfWriter& writer, const WholeFile& file, int pages, const PdfFoot& foot,
                   const std::function<void(QPainter& painter, int index)>& drawBody);

// Lays a document out on pages of body's size (in the pixels of the document's paint device,
// which must be set), as a reader reads them:
// - every character at least kPdfLeastPoints (a smaller size, a CSS pixel size or a smaller
//   step is raised to it), and powers written as plain text writes them (PlainExponent): the
//   exponent of a <sup> in Unicode superscripts, sized to read as tall as the least size's
//   digits, or "^(…)" on the line;
// - an image no wider than a page and no taller than most of one;
// - a heading stays with what follows it, a section (a heading and all under it up to the
//   next heading of its level or above) that fits on one page is not split, and the text
//   between a heading and its section's first picture stays with that picture; a paragraph
//   just above a table (its caption) stays with the table's header and first rows, and a
//   table that runs over pages repeats its header rows (<thead>) on each; a picture does not
//   stand alone on a page while text of its section comes before it: a few lines go along;
// - a line the layout moves on to the next page never shows at the foot of this one.
// Returns the number of pages.
int LayOutPages(QTextDocument& document, const QSizeF& body);

// Draws page index of a document laid out by LayOutPages, at the painter's origin.
void DrawDocumentPage(QPainter& painter, const QTextDocument& document, int index);

// A document printed on writer's pages (LayOutPages, then WritePdfPages). Returns whether
// every page was drawn.
bool WriteDocumentPages(QPdfWriter& writer, const WholeFile& file, QTextDocument& document,
                        const PdfFoot& foot);
