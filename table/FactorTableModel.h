#pragma once

#include "calc/TextbookFactors.h"
#include "table/TableAxis.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

// What a factor table shows: which factor, its rates (in hundredths of a percent, the
// columns) and periods (the rows), and the decimals of its values. The default is the
// textbook's appendix: 1 % … 30 % and 1 … 50 periods, four decimals.
struct FactorTableSettings {
    calc::FactorKind kind = calc::FactorKind::SingleSumFuture;
    TableAxis rates{100, 100, 3000};
    TableAxis periods{1, 1, 50};
    int decimals = 4;

    bool operator==(const FactorTableSettings&) const = default;
};

// A cell by its rate in hundredths of a percent and its periods, so that it keeps its place
// while the ranges around it change.
struct TableCell {
    int rate = 0;
    int periods = 0;

    bool operator==(const TableCell&) const = default;
};

// A factor table, rates as columns and periods as rows. Nothing is stored: every cell is
// computed when the view asks for it, so a table of any size costs only what is on screen.
class FactorTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // Whether a cell is marked (a bool); marked cells also get a background of their own.
    static constexpr int MarkedRole = Qt::UserRole + 1;

    explicit FactorTableModel(QObject* parent = nullptr);

    const FactorTableSettings& settings() const { return settings_; }
    void setSettings(const FactorTableSettings& settings);
    // Marks the given cells (those not shown stay marked for when they are).
    void setMarked(std::vector<TableCell> cells);
    const std::vector<TableCell>& marked() const { return marked_; }

    // The index of a cell, invalid when the table does not show it.
    QModelIndex indexOf(const TableCell& cell) const;
    TableCell cellAt(int row, int column) const;

    // The value as shown: the true factor rounded to the table's decimals (FactorDigits).
    QString valueText(int row, int column) const;
    QString rateHeader(int column) const; // "i = 5%"
    QString periodHeader(int row) const;  // "n = 10"
    // The headers as a spreadsheet reads them, as numbers: "5%" and "10".
    QString rateNumber(int column) const;
    QString periodNumber(int row) const;
    // The rates of count columns from column on, for writing the table row after row
    // (FactorRowDigits).
    std::vector<int> rates(int column, int count) const;
    QString caption() const; // "(P/A, i, n)"
    QString title() const;   // "年金现值系数表 (P/A, i, n)"
    // The texts that decide a column's width: the headers and the values at the corners,
    // where every factor is at its largest and smallest.
    QStringList widestTexts() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    bool isMarked(const TableCell& cell) const;

    FactorTableSettings settings_;
    std::vector<TableCell> marked_;
};
