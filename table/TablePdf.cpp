#include "table/TablePdf.h"

#include "common/widgets/PdfPages.h"
#include "table/FactorDigits.h"
#include "table/FactorTableModel.h"
#include "table/TableFaces.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kResolution = 600;
const QMarginsF kMargins(15, 12, 15, 12);

int Blocks(int count, int perPage) {
    return (count + perPage - 1) / perPage;
}

QString Footer(const FactorTableModel& model) {
    return QStringLiteral("按公式计算，每一位均准确，四舍五入到 %1 位小数")
        .arg(model.settings().decimals);
}

struct Faces {
    QFont title;
    QFont text;   // the Chinese text: the foot of each page (PdfFoot)
    QFont digits; // headers and values
};

Faces FacesFor(const FactorTableModel& model, const QFont& chineseFace) {
    QFont chinese(chineseFace);
    chinese.setPointSizeF(kPdfPointSize);
    // Every character the pages write in it: "页" is one a radical shares a glyph with.
    chinese = ExtractableChineseFont(chinese, model.title() + Footer(model) + PdfPageNumber(1, 1));
    const QFont digits = TableDigitFont(chinese);
    // Latin letters and digits in the face of the table's, Chinese in the one chosen: a face
    // earlier in the list draws every character it has.
    QFont text(chinese);
    text.setFamilies({digits.family(), chinese.family()});
    QFont title(text);
    title.setPointSizeF(kPdfPointSize * 1.6);
    title.setBold(true);
    return {title, text, digits};
}

// Where things go on a page's body (PdfBody: above its foot), in the writer's units: a title
// band, the header row and the rows of values; the period headers and the values in columns as
// wide as the table's widest text needs.
struct PageGeometry {
    QRectF page;
    double padding = 0;
    double rowHeight = 0;
    double titleHeight = 0;
    double headerWidth = 0;
    double columnWidth = 0;
    int rows = 1;    // a page's most
    int columns = 1; // a page's most
    double left = 0; // the block's left edge: the widest block centred on the page

    int pages(const FactorTableModel& model) const {
        return Blocks(model.rowCount(), rows) * Blocks(model.columnCount(), columns);
    }

    QRectF title() const { return {page.left(), page.top(), page.width(), titleHeight}; }
    // A cell of the block: row −1 is the header row, column −1 the period headers.
    QRectF cell(int row, int column) const {
        const double top = page.top() + titleHeight + (row + 1) * rowHeight;
        if (column < 0)
            return {left, top, headerWidth, rowHeight};
        return {left + headerWidth + column * columnWidth, top, columnWidth, rowHeight};
    }
};

PageGeometry GeometryFor(const QRectF& page, const Faces& faces, const FactorTableModel& model,
                         QPaintDevice* device) {
    const QFontMetricsF digits(faces.digits, device);
    PageGeometry g;
    g.page = page;
    g.padding = digits.horizontalAdvance(QLatin1Char('0')) / 2;
    g.rowHeight = digits.height() * 1.15;
    g.titleHeight = QFontMetricsF(faces.title, device).height() * 2;
    double widest = 0;
    for (const QString& text : model.widestTexts())
        widest = std::max(widest, digits.horizontalAdvance(text));
    g.columnWidth = widest + 2 * g.padding;
    g.headerWidth = std::max(digits.horizontalAdvance(model.periodHeader(model.rowCount() - 1)),
                             digits.horizontalAdvance(model.caption())) +
                    2 * g.padding;
    const double rowsRoom = page.height() - g.titleHeight;
    g.rows = std::clamp(static_cast<int>(rowsRoom / g.rowHeight) - 1, 1, kPdfMostRows);
    g.columns = std::clamp(static_cast<int>((page.width() - g.headerWidth) / g.columnWidth), 1,
                           kPdfMostColumns);
    const int widestBlock = std::min(g.columns, model.columnCount());
    g.left = page.left() +
             std::max(0.0, (page.width() - g.headerWidth - widestBlock * g.columnWidth) / 2);
    return g;
}

class PageWriter {
  public:
    PageWriter(QPainter& painter, const FactorTableModel& model, const Faces& faces,
               const PageGeometry& geometry)
        : painter_(painter), model_(model), faces_(faces), geometry_(geometry),
          pen_(Qt::black, geometry.rowHeight / 40) {}

    // One page's body: the block from firstRow and firstColumn, its values the next rows of
    // values.
    void write(int firstRow, int firstColumn, FactorRowDigits& values) {
        const int rows = std::min(geometry_.rows, model_.rowCount() - firstRow);
        const int columns = std::min(geometry_.columns, model_.columnCount() - firstColumn);
        painter_.setPen(pen_);
        painter_.setFont(faces_.title);
        painter_.drawText(geometry_.title(), Qt::AlignCenter, model_.title());

        painter_.setFont(faces_.digits);
        const QRectF headerRow = geometry_.cell(-1, -1).united(geometry_.cell(-1, columns - 1));
        painter_.fillRect(headerRow, QColor(230, 230, 230));
        const QRectF headerColumn = geometry_.cell(0, -1).united(geometry_.cell(rows - 1, -1));
        painter_.fillRect(headerColumn, QColor(242, 242, 242));
        header(geometry_.cell(-1, -1), model_.caption());
        for (int c = 0; c < columns; ++c)
            header(geometry_.cell(-1, c), model_.rateHeader(firstColumn + c));
        const double padding = geometry_.padding;
        for (int r = 0; r < rows; ++r) {
            header(geometry_.cell(r, -1), model_.periodHeader(firstRow + r));
            const std::vector<std::string>& row = values.next();
            for (int c = 0; c < columns; ++c) {
                const QRectF cell = geometry_.cell(r, c);
                painter_.drawRect(cell);
                painter_.drawText(cell.adjusted(padding, 0, -padding, 0),
                                  Qt::AlignRight | Qt::AlignVCenter,
                                  QString::fromStdString(row[c]));
            }
        }
    }

  private:
    void header(const QRectF& cell, const QString& text) {
        painter_.drawRect(cell);
        painter_.drawText(cell, Qt::AlignCenter, text);
    }

    QPainter& painter_;
    const FactorTableModel& model_;
    const Faces& faces_;
    const PageGeometry& geometry_;
    QPen pen_;
};

// The pages, written by writer into file: a write the file refused stops them.
bool writePages(QPdfWriter& writer, const WholeFile& file, const FactorTableModel& model,
                const QFont& chineseFace) {
    const Faces faces = FacesFor(model, chineseFace);
    // The orientation that takes fewer pages, upright where both take as many.
    PageGeometry geometry;
    QPageLayout::Orientation chosen = QPageLayout::Portrait;
    for (QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SetUpA4(writer, kMargins, kResolution, model.title(), orientation);
        const PageGeometry fitted = GeometryFor(PdfBody(writer, faces.text), faces, model, &writer);
        if (orientation == QPageLayout::Portrait || fitted.pages(model) < geometry.pages(model)) {
            geometry = fitted;
            chosen = orientation;
        }
    }
    SetUpA4(writer, kMargins, kResolution, model.title(), chosen);
    // The blocks of the pages, down the rows of a block of columns before the next columns.
    std::vector<std::pair<int, int>> blocks;
    for (int column = 0; column < model.columnCount(); column += geometry.columns)
        for (int row = 0; row < model.rowCount(); row += geometry.rows)
            blocks.push_back({row, column});
    const FactorTableSettings& settings = model.settings();
    std::optional<FactorRowDigits> values;
    return WritePdfPages(
        writer, file, static_cast<int>(blocks.size()), {faces.text, Footer(model)},
        [&](QPainter& painter, int index) {
            const auto [row, column] = blocks[index];
            // Each row's values from the row before, down a block of columns.
            if (row == 0)
                values.emplace(settings.kind, model.rates(column, geometry.columns),
                               settings.periods.first, settings.periods.step, settings.decimals);
            PageWriter(painter, model, faces, geometry).write(row, column, *values);
        });
}

} // namespace

FileWritten WriteTablePdf(const FactorTableModel& model, const QString& path,
                          const QFont& chineseFace) {
    return WriteWholeFile(path, [&](WholeFile& file) {
        QPdfWriter writer(&file);
        return writePages(writer, file, model, chineseFace);
    });
}
