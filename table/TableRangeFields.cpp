/*
 * Builds a grid of six spin boxes with labels and a hidden note row, and moves a factor table's
 * ranges and decimals between them and FactorTableSettings, where rates are whole hundredths of a
 * percent. Each value a user commits runs edited(), which quietly rebinds the last rate and last
 * period to the first fields and step, gathers the note's sentences and emits changed(). A field
 * that rounds or clamps a typed number calls note() through onHeld, setting told_, so that
 * edited() keeps that sentence. display() loads settings with every field's signals blocked.
 */
#include "table/TableRangeFields.h"

#include "names/FactorTableNames.h"
#include "table/TypedSpinBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// A stored rate of 350 hundredths shows as 3.5, that is 3.5 %.
double Percent(int hundredths) {
    return hundredths / 100.0;
}

// Rounds rather than truncates: a shown 3.5 held as 3.4999… gives 350, not 349.
int Hundredths(const QDoubleSpinBox* field) {
    return static_cast<int>(std::lround(field->value() * 100.0));
}

// A field that commits on Return, focus loss or an arrow key, not on every digit typed: a
// half-typed "3" on the way to "30" would rebuild the table for nothing.
template <class SpinBox>
TypedSpinBox<SpinBox>* MakeField(const char* name, const QString& label, QGridLayout* grid, int row,
                                 int column) {
    // Column c of label–field pairs takes grid columns 2c and 2c+1, so three pairs fill columns 0
    // to 5.
    auto* field = new TypedSpinBox<SpinBox>;
    field->setObjectName(name);
    field->setKeyboardTracking(false);
    // TypedSpinBox names the field by this label in the sentences it gives onHeld.
    field->setAccessibleName(label);
    auto* caption = new QLabel(label + QStringLiteral("："));
    caption->setBuddy(field);
    grid->addWidget(caption, row, 2 * column);
    grid->addWidget(field, row, 2 * column + 1);
    return field;
}

TypedSpinBox<QDoubleSpinBox>* MakeRateField(const char* name, const QString& label,
                                            QGridLayout* grid, int column) {
    auto* field = MakeField<QDoubleSpinBox>(name, label, grid, 0, column);
    field->setDecimals(2);
    field->setSuffix(QStringLiteral(" %"));
    field->setRange(Percent(TableRangeFields::kLowestRate),
                    Percent(TableRangeFields::kHighestRate));
    return field;
}

TypedSpinBox<QSpinBox>* MakeCountField(const char* name, const QString& label, QGridLayout* grid,
                                       int column, int lowest, int highest) {
    auto* field = MakeField<QSpinBox>(name, label, grid, 1, column);
    field->setRange(lowest, highest);
    return field;
}

} // namespace

TableRangeFields::TableRangeFields(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* firstRate = MakeRateField(factor_table::kFirstRate, QStringLiteral("起始利率"), grid, 0);
    auto* rateStep = MakeRateField(factor_table::kRateStep, QStringLiteral("利率间隔"), grid, 1);
    // The step's lowest is one hundredth of a percent, so the rates always advance; its highest
    // spans the whole rate range.
    rateStep->setRange(0.01, Percent(kLargestStep));
    auto* lastRate = MakeRateField(factor_table::kLastRate, QStringLiteral("终止利率"), grid, 2);
    auto* firstPeriod = MakeCountField(factor_table::kFirstPeriod, QStringLiteral("起始期数"), grid,
                                       0, 0, kMaxPeriods);
    auto* lastPeriod = MakeCountField(factor_table::kLastPeriod, QStringLiteral("终止期数"), grid,
                                      1, 0, kMaxPeriods);
    auto* decimals =
        MakeCountField(factor_table::kDecimals, QStringLiteral("小数位数"), grid, 2, 2, 10);
    // Column 6, right of the last field, takes the spare width, keeping the fields packed to the
    // left; the note spans all seven columns below them.
    grid->setColumnStretch(6, 1);
    note_ = new QLabel;
    note_->setObjectName(factor_table::kRangeNote);
    note_->setWordWrap(true);
    note_->hide();
    grid->addWidget(note_, 2, 0, 1, 7);

    const auto tell = [this](const QString& sentence) { note(sentence); };
    for (auto* field : {firstRate, rateStep, lastRate}) {
        field->onHeld = tell;
        connect(field, &QDoubleSpinBox::valueChanged, this, &TableRangeFields::edited);
    }
    for (auto* field : {firstPeriod, lastPeriod, decimals}) {
        field->onHeld = tell;
        connect(field, &QSpinBox::valueChanged, this, &TableRangeFields::edited);
    }
    // A sentence from a commit that changed no value would otherwise stay flagged and be kept by a
    // later, unrelated edit.
    for (QAbstractSpinBox* field : std::initializer_list<QAbstractSpinBox*>{
             firstRate, rateStep, lastRate, firstPeriod, lastPeriod, decimals})
        connect(field, &QAbstractSpinBox::editingFinished, this, [this] { told_ = false; });
    firstRate_ = firstRate;
    rateStep_ = rateStep;
    lastRate_ = lastRate;
    firstPeriod_ = firstPeriod;
    lastPeriod_ = lastPeriod;
    decimals_ = decimals;
    display(FactorTableSettings());
}

void TableRangeFields::note(const QString& sentence) {
    note_->setText(sentence);
    note_->setVisible(!sentence.isEmpty());
    told_ = !sentence.isEmpty();
}

void TableRangeFields::edited() {
    // The sentence a field has just given for this change stays; any older one is stale.
    QStringList sentences;
    if (told_)
        sentences << note_->text();
    // The last values are read before rebinding, so a comparison afterwards shows whether the new
    // bounds clamped them.
    const double lastRate = lastRate_->value();
    const int lastPeriod = lastPeriod_->value();
    bindLastFields();
    // With first rate 1.00 %, step 0.01 % and last rate 20.00 %, the widest last rate is 100 + 999
    // × 1 = 1099 hundredths, so the last rate becomes 10.99 % and this sentence says so.
    if (lastRate_->value() != lastRate)
        sentences << QStringLiteral("终止利率随之改为 %1：一张表最多 %2 个利率，且不低于起始利率。")
                         .arg(lastRate_->text())
                         .arg(kMaxRates);
    if (lastPeriod_->value() != lastPeriod)
        sentences
            << QStringLiteral("终止期数随之改为 %1：不小于起始期数。").arg(lastPeriod_->text());
    note(sentences.join(QLatin1Char(' ')));
    // Cleared once the sentences are shown, so the next edit starts with no sentence of its own.
    told_ = false;
    emit changed();
}

void TableRangeFields::bindLastFields() {
    // The last fields clamp their values to the new bounds quietly: the change that moved
    // the bounds signals for them.
    const QSignalBlocker blockRate(lastRate_);
    const QSignalBlocker blockPeriod(lastPeriod_);
    const int first = Hundredths(firstRate_);
    // kMaxRates rates from the first need kMaxRates − 1 steps; the result is capped at
    // kHighestRate on the next line.
    const int widest = first + (kMaxRates - 1) * Hundredths(rateStep_);
    // Narrowing the range clamps the value; blocked signals keep that clamp from running edited()
    // again.
    lastRate_->setRange(firstRate_->value(), Percent(std::min(widest, kHighestRate)));
    lastPeriod_->setMinimum(firstPeriod_->value());
}

void TableRangeFields::display(const FactorTableSettings& settings) {
    // The blockers live until the function returns, so neither loading nor rebinding emits
    // changed().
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
    // Clears and hides the note, and resets told_.
    note({});
}

void TableRangeFields::readInto(FactorTableSettings& settings) const {
    settings.rates = {Hundredths(firstRate_), Hundredths(rateStep_), Hundredths(lastRate_)};
    // The period step is always 1; only rates have a step field.
    settings.periods = {firstPeriod_->value(), 1, lastPeriod_->value()};
    settings.decimals = decimals_->value();
}

QList<QWidget*> TableRangeFields::fields() const {
    return {firstRate_, rateStep_, lastRate_, firstPeriod_, lastPeriod_, decimals_};
}
