/*
 * Writes the notebook's PDF through WriteWholeFile. A QTextDocument is built from NotebookBodyHtml
 * and laid out against the PDF writer. It is given a font picked from chineseFace for every
 * character it and the page numbers hold. WriteDocumentPages then lays out the pages, with a
 * smaller font for each foot.
 */
#include "notebook/widgets/NotebookPdf.h"

#include "common/widgets/PdfPages.h"
#include "notebook/widgets/NotebookDocument.h"
#include "table/TableFaces.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPdfWriter>
#include <QTextDocument>

// Fails the build if the header's least size and the shared page code's least size ever differ.
static_assert(kNotebookPdfLeastPoints == kPdfLeastPoints);

FileWritten WriteNotebookPdf(const Notebook& notebook, const QString& name,
                             const RenderProblem& render, const QString& path,
                             const QFont& chineseFace) {
    return WriteWholeFile(path, [&](WholeFile& file) {
        QPdfWriter writer(&file);
        SetUpA4(writer, QMarginsF(18, 15, 18, 12), 300, name);

        QTextDocument document;
        // Setting the writer as paint device makes the layout measure fonts as the PDF draws them,
        // not as the screen would.
        document.documentLayout()->setPaintDevice(&writer);
        document.setDocumentMargin(0);
        document.setDefaultStyleSheet(
            QStringLiteral("h1 { font-size: 16pt; } h2 { font-size: 13pt; }"
                           " .source { color: #444444; }"));
        document.setHtml(NotebookBodyHtml(notebook, name, render));

        // The font is picked only after setHtml, because the pick needs the document's plain text.
        QFont text(chineseFace);
        text.setPointSizeF(kNotebookPdfPoints);
        // Every character the pages write: "页" of the page numbers is one a radical shares.
        text = ExtractableChineseFont(text, document.toPlainText() + PdfPageNumber(1, 1));
        document.setDefaultFont(text);
        // The foot keeps the body's chosen families but drops to the least size.
        QFont foot(text);
        foot.setPointSizeF(kNotebookPdfLeastPoints);
        return WriteDocumentPages(writer, file, document, {foot, {}});
    });
}
