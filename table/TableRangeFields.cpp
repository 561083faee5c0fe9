#include "table/TableRangeFields.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double Percent(int hundredths) {
    return hundredths / 100.0;
}

int Hundredths(const QDoubleSpinBox* field) {
    return static_cast<int>(std::lround(field->value() * 100.0));
}

// A field that commits on Return, focus loss or an arrow key, not on every digit typed: a
// half-typed "3" on the way to "30" would rebuild the table for nothing.
template <class SpinBox>
SpinBox* MakeField(const QString& name, const QString& label, QGridLayout* grid, int row,
                   int column) {
    auto* field = new SpinBox;
    field->setObjectName(name);
    field->setKeyboardTracking(false);
    field->setAccessibleName(label);
    auto* caption = new QLabel(label + QStringLiteral("："));
    caption->setBuddy(field);
    grid->addWidget(caption, row, 2 * column);
    grid->addWidget(field, row, 2 * column + 1);
    return field;
}

QDoubleSpinBox* MakeRateField(const QString& name, const QString& label, QGridLayout* grid,
                              int column) {
    auto* field = MakeField<QDoubleSpinBox>(name, label, grid, 0, column);
    field->setDecimals(2);
    field->setSuffix(QStringLiteral(" %"));
    field->setRange(Percent(TableRangeFields::kLowestRate),
                    Percent(TableRangeFields::kHighestRate));
    return field;
}

QSpinBox* MakeCountField(const QString& name, const QString& label, QGridLayout* grid, int column,
                         int lowest, int highest) {
    auto* field = MakeField<QSpinBox>(name, label, grid, 1, column);
    field->setRange(lowest, highest);
    return field;
}

} // namespace

TableRangeFields::TableRangeFields(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    firstRate_ =
        MakeRateField(QStringLiteral("FactorTableFirstRate"), QStringLiteral("起始利率"), grid, 0);
    rateStep_ =
        MakeRateField(QStringLiteral("FactorTableRateStep"), QStringLiteral("利率间隔"), grid, 1);
    rateStep_->setRange(0.01, Percent(kLargestStep));
    lastRate_ =
        MakeRateField(QStringLiteral("FactorTableLastRate"), QStringLiteral("终止利率"), grid, 2);
    firstPeriod_ = MakeCountField(QStringLiteral("FactorTableFirstPeriod"),
                                  QStringLiteral("起始期数"), grid, 0, 0, kMaxPeriods);
    lastPeriod_ = MakeCountField(QStringLiteral("FactorTableLastPeriod"),
                                 QStringLiteral("终止期数"), grid, 1, 0, kMaxPeriods);
    decimals_ = MakeCountField(QStringLiteral("FactorTableDecimals"), QStringLiteral("小数位数"),
                               grid, 2, 2, 10);
    grid->setColumnStretch(6, 1);

    for (QDoubleSpinBox* field : {firstRate_, rateStep_, lastRate_})
        connect(field, &QDoubleSpinBox::valueChanged, this, &TableRangeFields::edited);
    for (QSpinBox* field : {firstPeriod_, lastPeriod_, decimals_})
        connect(field, &QSpinBox::valueChanged, this, &TableRangeFields::edited);
    display(FactorTableSettings());
}

void TableRangeFields::edited() {
    bindLastFields();
    emit changed();
}

void TableRangeFields::bindLastFields() {
    // The last fields clamp their values to the new bounds quietly: the change that moved
    // the bounds signals for them.
    const QSignalBlocker blockRate(lastRate_);
    const QSignalBlocker blockPeriod(lastPeriod_);
    const int first = Hundredths(firstRate_);
    const int widest = first + (kMaxRates - 1) * Hundredths(rateStep_);
    lastRate_->setRange(firstRate_->value(), Percent(std::min(widest, kHighestRate)));
    lastPeriod_->setMinimum(firstPeriod_->value());
}

void TableRangeFields::display(const FactorTableSettings& settings) {
    std::vector<QSignalBlocker> blockers;
    for (QWidget* field : fields())
        blockers.emplace_back(field);
    // Free bounds first, so that no value is clamped by the bounds of the one before.
    lastRate_->setRange(Percent(kLowestRate), Percent(kHighestRate));
    lastPeriod_->setMinimum(0);
    firstRate_->setValue(Percent(settings.rates.first));
    rateStep_->setValue(Percent(settings.rates.step));
    lastRate_->setValue(Percent(settings.rates.last));
    firstPeriod_->setValue(settings.periods.first);
    lastPeriod_->setValue(settings.periods.last);
    decimals_->setValue(settings.decimals);
    bindLastFields();
}

void TableRangeFields::readInto(FactorTableSettings& settings) const {
    settings.rates = {Hundredths(firstRate_), Hundredths(rateStep_), Hundredths(lastRate_)};
    settings.periods = {firstPeriod_->value(), 1, lastPeriod_->value()};
    settings.decimals = decimals_->value();
}

QList<QWidget*> TableRangeFields::fields() const {
    return {firstRate_, rateStep_, lastRate_, firstPeriod_, lastPeriod_, decimals_};
}
