/*
 * Builds the frame that finds how many periods a single sum takes to grow from its present value
 * to its future value. The control table supplies three input fields, a result field with its own
 * label, and compute and reset buttons. Only the result field is registered with the working
 * record. A GroupPresses serves the compute button and resets the frame when a press is rejected.
 * So the reset button and a rejection both leave the record cleared, all four fields empty and the
 * focus on the future value.
 */
#include "ui/SingleSumPeriods.h"

#include "calc/SingleSumPeriods.h"
#include "common/widgets/ControlTable.h"
#include "names/PeriodPageNames.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace single_sum_periods;

// The result has a label of its own and reads left-aligned like the inputs.
constexpr ControlRow kControls[] = {
    row::Field(kFutureValue, {1320, 360, 855, 270}, 93, unit::kAmount),
    row::Label(kFutureValueLabel, "终  值", {360, 360, 735, 255}, kFutureValue),
    row::Field(kPresentValue, {1320, 720, 855, 270}, 94, unit::kAmount),
    row::Label(kPresentValueLabel, "现  值", {360, 720, 735, 255}, kPresentValue),
    row::Field(kRate, {1320, 1080, 855, 270}, 95, unit::kRate),
    row::Label(kRateLabel, "利率(%/期)", {240, 1080, 975, 255}, kRate),
    row::Result(kPeriods, {1320, 1440, 855, 270}, 97, "一次性收付款 期数"),
    row::Label(kPeriodsLabel, "期  数", {360, 1440, 735, 255}, kPeriods),
    row::Button(kCompute, "计算", {240, 1800, 975, 375}, 98),
    row::Button(kReset, "重置", {1320, 1800, 975, 375}, 99),
};

} // namespace

SingleSumPeriods::SingleSumPeriods(QWidget* page)
    : QGroupBox(QStringLiteral("一次性收付款项的期间计算"), page) {
    const GroupControls controls(this, kFrame, {0, 120, 2535, 2295}, kControls);
    futureValue_ = controls.field(kFutureValue);
    presentValue_ = controls.field(kPresentValue);
    rate_ = controls.field(kRate);
    periods_ = controls.field(kPeriods);
    record_ = AddWorking(this, title(), {periods_});
    (new GroupPresses(this, record_, [this] { reset(); }))->bind(controls.button(kCompute));
    connect(controls.button(kReset), &QPushButton::clicked, this, [this] { reset(); });
}

void SingleSumPeriods::reset() {
    record_->clear();
    ClearFields({futureValue_, presentValue_, rate_, periods_});
    futureValue_->setFocus();
}
