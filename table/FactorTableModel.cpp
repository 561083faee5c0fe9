/*
 * A Qt table model of one kind of factor: its columns are the settings' rates and its rows their
 * periods. Each cell's text is computed by FactorDigits every time it is asked for, with nothing
 * cached. setSettings replaces the settings and resets the model only when the rates or periods
 * change. setMarked keeps a list of highlighted cells, which data shows as a background colour and
 * through MarkedRole. The header, number, caption and title helpers all derive their texts from
 * the same settings.
 */
#include "table/FactorTableModel.h"

#include "table/FactorDigits.h"
#include "common/NumberText.h"
#include "table/FactorText.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <utility>

FactorTableModel::FactorTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void FactorTableModel::setSettings(const FactorTableSettings& settings) {
    // Equal settings return before any signal is sent, so views are not repainted for nothing.
    if (settings == settings_)
        return;
    // The same ranges keep the view's selection and scroll position: only texts change.
    if (settings.rates == settings_.rates && settings.periods == settings_.periods) {
        settings_ = settings;
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        // Every cell is reported as changed because a new kind or new decimals alter every value,
        // while the row and column counts stay the same.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    settings_ = settings;
    endResetModel();
}

void FactorTableModel::setMarked(std::vector<TableCell> cells) {
    std::vector<TableCell> changed = std::move(cells);
    // After the swap, changed holds the old marks and then the new ones, so every cell that lost
    // or gained a mark is repainted; a cell in both lists is reported twice.
    std::swap(changed, marked_);
    changed.insert(changed.end(), marked_.begin(), marked_.end());
    for (const TableCell& cell : changed)
        if (const QModelIndex index = indexOf(cell); index.isValid())
            emit dataChanged(index, index, {Qt::BackgroundRole, MarkedRole});
}

QModelIndex FactorTableModel::indexOf(const TableCell& cell) const {
    // QList::indexOf returns the first match, so if the ranges repeat a value, only the first row
    // or column is found.
    const int row = settings_.periods.indexOf(cell.periods);
    const int column = settings_.rates.indexOf(cell.rate);
    return row < 0 || column < 0 ? QModelIndex() : index(row, column);
}

TableCell FactorTableModel::cellAt(int row, int column) const {
    // Uses at(), so row and column must lie within the current ranges.
    return {settings_.rates.at(column), settings_.periods.at(row)};
}

QString FactorTableModel::valueText(int row, int column) const {
    const TableCell cell = cellAt(row, column);
    return QString::fromStdString(
        FactorDigits(settings_.kind, cell.rate, cell.periods, settings_.decimals));
}

QString FactorTableModel::rateHeader(int column) const {
    return RateLetter(settings_.kind) + QStringLiteral(" = ") +
           PercentText(settings_.rates.at(column));
}

QString FactorTableModel::periodHeader(int row) const {
    return QStringLiteral("n = %1").arg(settings_.periods.at(row));
}

QString FactorTableModel::rateNumber(int column) const {
    return PercentText(settings_.rates.at(column));
}

QString FactorTableModel::periodNumber(int row) const {
    return QString::number(settings_.periods.at(row));
}

std::vector<int> FactorTableModel::rates(int column, int count) const {
    std::vector<int> shown;
    // Stops at the last column: with 10 rates, column 8 and count 5 give only the rates of columns
    // 8 and 9.
    for (int c = column; c < std::min(column + count, columnCount()); ++c)
        shown.push_back(settings_.rates.at(c));
    return shown;
}

QString FactorTableModel::caption() const {
    return FactorNotation(settings_.kind);
}

QString FactorTableModel::title() const {
    return FactorTitle(settings_.kind) + QLatin1Char(' ') + caption();
}

QStringList FactorTableModel::widestTexts() const {
    const int lastRow = rowCount() - 1;
    const int lastColumn = columnCount() - 1;
    // The two rate headers and the four corner values are gathered as the candidates for the
    // widest text.
    QStringList texts{rateHeader(0), rateHeader(lastColumn)};
    bool exponentForm = false;
    for (const auto& [row, column] :
         {std::pair{0, 0}, {0, lastColumn}, {lastRow, 0}, {lastRow, lastColumn}}) {
        texts << valueText(row, column);
        // A value written in exponent form contains an 'e', as in "8.7771e+113".
        exponentForm = exponentForm || texts.back().contains(QLatin1Char('e'));
    }
    // Between the corners a value may come just below where exponent form begins, and be
    // written out to its full fifteen digits.
    if (exponentForm)
        texts << QStringLiteral("999999999999999.") + QString(settings_.decimals, QLatin1Char('9'));
    return texts;
}

int FactorTableModel::rowCount(const QModelIndex& parent) const {
    // Any valid parent gets no rows, which keeps the model a flat table.
    return parent.isValid() ? 0 : settings_.periods.count();
}

int FactorTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : settings_.rates.count();
}

bool FactorTableModel::isMarked(const TableCell& cell) const {
    return std::find(marked_.begin(), marked_.end(), cell) != marked_.end();
}

QVariant FactorTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return valueText(index.row(), index.column());
    case Qt::AccessibleTextRole:
        return CellNotation(settings_.kind, PercentText(settings_.rates.at(index.column())),
                            QString::number(settings_.periods.at(index.row()))) +
               QStringLiteral(" = ") + valueText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (isMarked(cellAt(index.row(), index.column())))
            return QBrush(QColor(255, 226, 140));
        return {};
    case MarkedRole:
        return isMarked(cellAt(index.row(), index.column()));
    default:
        return {};
    }
}

QVariant FactorTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool rates = orientation == Qt::Horizontal;
    switch (role) {
    case Qt::DisplayRole:
        return rates ? rateHeader(section) : periodHeader(section);
    case Qt::AccessibleTextRole:
        // Screen readers hear "利率 " or "期数 " before the header text itself.
        return (rates ? QStringLiteral("利率 ") : QStringLiteral("期数 ")) +
               (rates ? rateHeader(section) : periodHeader(section));
    default:
        return {};
    }
}
