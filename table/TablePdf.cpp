#include "table/TablePdf.h"

#include "table/FactorTableModel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <algorithm>

namespace {

int Blocks(int count, int perPage) {
    return (count + perPage - 1) / perPage;
}

// Where things go on a page, in the writer's units: a title band, the header row, the rows
// of values and a footer band, all as high as a row times a fixed number of rows, and the
// period headers and values in columns of one width.
struct PageGeometry {
    static constexpr int kTitleRows = 3;
    static constexpr int kFooterRows = 2;

    QRectF page;
    double rowHeight;
    double columnWidth;

    explicit PageGeometry(const QRectF& area)
        : page(area), rowHeight(area.height() / (kTitleRows + 1 + kPdfRowsPerPage + kFooterRows)),
          columnWidth(area.width() / (1 + kPdfColumnsPerPage)) {}

    QRectF title() const { return {page.left(), page.top(), page.width(), kTitleRows * rowHeight}; }
    // A cell of the block: row −1 is the header row, column −1 the period headers.
    QRectF cell(int row, int column) const {
        return {page.left() + (column + 1) * columnWidth,
                page.top() + (kTitleRows + 1 + row) * rowHeight, columnWidth, rowHeight};
    }
    QRectF footer() const {
        return {page.left(), page.bottom() - kFooterRows * rowHeight, page.width(),
                kFooterRows * rowHeight};
    }
};

// The typeface at the largest size at which a row's text fits its height and the widest of
// the table's texts fits a column.
QFont CellFont(const QFont& face, const PageGeometry& geometry, const FactorTableModel& model,
               QPaintDevice* device) {
    QFont font(face);
    font.setPixelSize(std::max(1, static_cast<int>(geometry.rowHeight * 0.62)));
    const QFontMetricsF metrics(font, device);
    QStringList texts = model.widestTexts();
    texts << model.periodHeader(model.rowCount() - 1) << model.caption();
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const double room = geometry.columnWidth * 0.9;
    if (widest > room)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * room / widest)));
    return font;
}

class PageWriter {
  public:
    PageWriter(QPainter& painter, const FactorTableModel& model, const QFont& face,
               const PageGeometry& geometry)
        : painter_(painter), model_(model), geometry_(geometry),
          cellFont_(CellFont(face, geometry, model, painter.device())), titleFont_(face),
          footerFont_(face) {
        titleFont_.setPixelSize(static_cast<int>(geometry.rowHeight * 1.1));
        titleFont_.setBold(true);
        // The footer keeps a readable size however small wide values make the cells'.
        footerFont_.setPixelSize(static_cast<int>(geometry.rowHeight * 0.55));
        pen_ = QPen(Qt::black, geometry.rowHeight / 40);
    }

    void write(int firstRow, int firstColumn, int page, int pages) {
        const int rows = std::min(kPdfRowsPerPage, model_.rowCount() - firstRow);
        const int columns = std::min(kPdfColumnsPerPage, model_.columnCount() - firstColumn);
        painter_.setPen(pen_);
        painter_.setFont(titleFont_);
        painter_.drawText(geometry_.title(), Qt::AlignCenter, model_.title());

        painter_.setFont(cellFont_);
        const QRectF headerRow = geometry_.cell(-1, -1).united(geometry_.cell(-1, columns - 1));
        painter_.fillRect(headerRow, QColor(230, 230, 230));
        const QRectF headerColumn = geometry_.cell(0, -1).united(geometry_.cell(rows - 1, -1));
        painter_.fillRect(headerColumn, QColor(242, 242, 242));
        header(geometry_.cell(-1, -1), model_.caption());
        for (int c = 0; c < columns; ++c)
            header(geometry_.cell(-1, c), model_.rateHeader(firstColumn + c));
        for (int r = 0; r < rows; ++r) {
            header(geometry_.cell(r, -1), model_.periodHeader(firstRow + r));
            for (int c = 0; c < columns; ++c) {
                const QRectF cell = geometry_.cell(r, c);
                painter_.drawRect(cell);
                const double padding = geometry_.columnWidth * 0.05;
                painter_.drawText(cell.adjusted(padding, 0, -padding, 0),
                                  Qt::AlignRight | Qt::AlignVCenter,
                                  model_.valueText(firstRow + r, firstColumn + c));
            }
        }
        painter_.setFont(footerFont_);
        painter_.drawText(geometry_.footer(), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("按公式以双精度计算，四舍五入到 %1 位小数")
                              .arg(model_.settings().decimals));
        painter_.drawText(geometry_.footer(), Qt::AlignRight | Qt::AlignVCenter,
                          QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages));
    }

  private:
    void header(const QRectF& cell, const QString& text) {
        painter_.drawRect(cell);
        painter_.drawText(cell, Qt::AlignCenter, text);
    }

    QPainter& painter_;
    const FactorTableModel& model_;
    const PageGeometry& geometry_;
    QFont cellFont_;
    QFont titleFont_;
    QFont footerFont_;
    QPen pen_;
};

} // namespace

int TablePdfPageCount(const FactorTableModel& model) {
    return Blocks(model.rowCount(), kPdfRowsPerPage) *
           Blocks(model.columnCount(), kPdfColumnsPerPage);
}

bool WriteTablePdf(const FactorTableModel& model, const QString& path, const QFont& font) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    writer.setResolution(600);
    writer.setTitle(model.title());
    writer.setCreator(QStringLiteral("Orvanta"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const PageGeometry geometry(QRectF(0, 0, writer.width(), writer.height()));
    PageWriter pages(painter, model, font, geometry);
    const int count = TablePdfPageCount(model);
    int page = 0;
    for (int column = 0; column < model.columnCount(); column += kPdfColumnsPerPage)
        for (int row = 0; row < model.rowCount(); row += kPdfRowsPerPage) {
            if (page > 0 && !writer.newPage())
                return false;
            pages.write(row, column, ++page, count);
        }
    return painter.end();
}
