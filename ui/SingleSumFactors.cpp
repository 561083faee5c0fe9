/*
 * Builds the frame that computes the future- or present-value factor of one sum, under simple or
 * compound interest chosen by two options. The constructor takes the fields from the control table
 * and registers only the result field with a working record. It ties that field and record to a
 * FactorTableLink, which is handed to the GroupPresses serving both factor buttons. A rejected
 * press and the reset button both call reset.
 */
#include "ui/SingleSumFactors.h"

#include "common/widgets/ControlTable.h"
#include "names/CoefficientPageNames.h"
#include "ui/FactorTableLink.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace single_sum_factors;

constexpr ControlRow kControls[] = {
    row::Option(kSimple, "单利", {240, 240, 735, 375}, 5),
    row::Option(kCompound, "复利", {1320, 240, 735, 375}, 6),
    row::Label(kRateLabel, "利率(%/期)", {240, 720, 1095, 255}, kRate),
    row::Field(kRate, {1200, 720, 975, 270}, 9, unit::kRate),
    row::Label(kPeriodsLabel, "期数", {480, 1080, 375, 255}, kPeriods),
    row::Field(kPeriods, {1200, 1080, 975, 270}, 10, unit::kPeriods),
    row::Button(kFutureFactor, "终值系数", {120, 1440, 975, 375}, 11),
    row::Button(kPresentFactor, "现值系数", {1320, 1440, 975, 375}, 12),
    row::Result(kFactor, {240, 2040, 1335, 270}, 13, "一次收付款项系数", true),
    row::Button(kReset, "重置", {1680, 1920, 615, 375}, 30),
};

} // namespace

SingleSumFactors::SingleSumFactors(QWidget* page)
    : QGroupBox(QStringLiteral("一次收付款项的终值和现值"), page) {
    const GroupControls controls(this, kFrame, {0, 120, 2415, 2415}, kControls);
    simple_ = controls.option(kSimple);
    compound_ = controls.option(kCompound);
    rate_ = controls.field(kRate);
    periods_ = controls.field(kPeriods);
    result_ = controls.field(kFactor);
    record_ = AddWorking(this, title(), {result_});
    table_ = new FactorTableLink(result_, record_);
    presses_ = new GroupPresses(this, record_, [this] { reset(); });
    // The presses get the table link here, so both factor buttons bound below share it.
    presses_->setTable(table_);
    // The present-value factor is written behind a "0": "0 .3855433".
    presses_->bind(controls.button(kFutureFactor));
    presses_->bind(controls.button(kPresentFactor));
    connect(controls.button(kReset), &QPushButton::clicked, this, [this] { reset(); });
}

void SingleSumFactors::selectCompound() {
    compound_->setChecked(true);
}

void SingleSumFactors::reset() {
    record_->clear();
    // Checking compound again means a frame left on simple interest comes back to compound after
    // any reset or rejection.
    selectCompound();
    ClearFields({rate_, periods_, result_});
    rate_->setFocus();
}
