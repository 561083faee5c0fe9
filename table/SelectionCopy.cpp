/*
 * Turns a view's selection into clipboard data in two forms built in one pass: tab-separated text
 * and an HTML table. SelectedBlocks gathers each selection range as a rectangle and the block that
 * bounds them all. Every row and column of that block is written out, and holds() leaves empty
 * each cell outside every range.
 */
#include "table/SelectionCopy.h"

#include "table/FactorTableModel.h"

#include <QItemSelection>
#include <QMimeData>
#include <QRect>
#include <QStringList>
#include <algorithm>

namespace {

// The selected ranges as rectangles of columns (x) and rows (y), and the block around them.
struct Blocks {
    QList<QRect> ranges;
    QRect around;

    bool holds(int row, int column) const {
        return std::any_of(ranges.begin(), ranges.end(),
                           [&](const QRect& range) { return range.contains(column, row); });
    }
};

Blocks SelectedBlocks(const QItemSelection& selection) {
    Blocks blocks;
    for (const QItemSelectionRange& range : selection) {
        // Both corners are included, so one selected cell gives a 1×1 rectangle; x runs over
        // columns and y over rows.
        const QRect rect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
        blocks.ranges.append(rect);
        // The default rectangle is null, so the first range starts the block. For example, columns
        // 1–2 of row 3 and column 4 of row 5 give columns 1–4, rows 3–5.
        blocks.around = blocks.around.isNull() ? rect : blocks.around.united(rect);
    }
    return blocks;
}

QString HeaderCell(const QString& text) {
    return QStringLiteral("<th>") + text.toHtmlEscaped() + QStringLiteral("</th>");
}

} // namespace

QMimeData* SelectedCellsMime(const FactorTableModel& model, const QItemSelection& selection) {
    const Blocks blocks = SelectedBlocks(selection);
    const QRect& around = blocks.around;
    QStringList lines;
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
                                  "<caption>%1</caption>")
                       .arg(model.title().toHtmlEscaped());
    // An empty selection leaves the block null: no header row and no data rows, only an empty text
    // and the HTML caption.
    if (!around.isNull()) {
        // The corner cell holds the factor's notation, above the period numbers.
        QStringList rates{model.caption()};
        html += QStringLiteral("<tr>") + HeaderCell(model.caption());
        for (int column = around.left(); column <= around.right(); ++column) {
            rates.append(model.rateNumber(column));
            html += HeaderCell(model.rateHeader(column));
        }
        lines.append(rates.join(QLatin1Char('\t')));
        html += QStringLiteral("</tr>");
    }
    // The null check keeps an empty selection from producing any rows.
    for (int row = around.top(); !around.isNull() && row <= around.bottom(); ++row) {
        QStringList values{model.periodNumber(row)};
        html += QStringLiteral("<tr>") + HeaderCell(model.periodHeader(row));
        for (int column = around.left(); column <= around.right(); ++column) {
            const QString text =
                blocks.holds(row, column) ? model.valueText(row, column) : QString();
            values.append(text);
            html += QStringLiteral("<td align=\"right\">") + text + QStringLiteral("</td>");
        }
        lines.append(values.join(QLatin1Char('\t')));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    auto* mime = new QMimeData;
    mime->setText(lines.join(QLatin1Char('\n')));
    mime->setHtml(html);
    return mime;
}
