#pragma once

#include "table/FactorTableModel.h"

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

// The fields that set a factor table's ranges and decimals: first rate, rate step and last
// rate in percent, first and last period, and decimals. The last rate and period cannot go
// below the first, and the rates never make more than kMaxRates columns. A typed number a
// field cannot take becomes the nearest it can, and a note under the fields says so; so
// does one for a last field that a change of the others moved.
class TableRangeFields : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kMaxRates = 1000;
    static constexpr int kMaxPeriods = calc::kTableMostPeriods;
    // Rates in hundredths of a percent, in steps from 0.01 % to the whole range.
    static constexpr int kLowestRate = calc::kTableLowestRate;
    static constexpr int kHighestRate = calc::kTableHighestRate;
    static constexpr int kLargestStep = kHighestRate - kLowestRate;

    explicit TableRangeFields(QWidget* parent = nullptr);

    // Shows the ranges and decimals of settings, without signalling a change.
    void display(const FactorTableSettings& settings);
    // Writes the fields' ranges and decimals into settings.
    void readInto(FactorTableSettings& settings) const;
    // The fields in the order the Tab key visits them.
    QList<QWidget*> fields() const;

  signals:
    // The user changed a field.
    void changed();

  private:
    void edited();
    void bindLastFields();
    void note(const QString& sentence);

    QDoubleSpinBox* firstRate_;
    QDoubleSpinBox* rateStep_;
    QDoubleSpinBox* lastRate_;
    QSpinBox* firstPeriod_;
    QSpinBox* lastPeriod_;
    QSpinBox* decimals_;
    QLabel* note_;
    // Whether the change under way is one the note has just told of.
    bool told_ = false;
};
