/*
 * Builds the frame that finds the rate per period linking a present amount and a future amount
 * over a number of periods. The control table gives three input fields, a labelled result field,
 * and compute and reset buttons. The result field alone goes to the working record. A GroupPresses
 * drives the compute button and calls reset when a press is rejected, the same reset the button
 * calls. Either way the record is cleared, all four fields are emptied and the focus returns to
 * the future value.
 */
#include "ui/SingleSumRate.h"

#include "calc/SingleSumRate.h"
#include "common/widgets/ControlTable.h"
#include "names/RatePageNames.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace single_sum_rate;

// The Tab key visits the fields from the bottom up.
constexpr ControlRow kControls[] = {
    row::Field(kFutureValue, {960, 360, 735, 270}, 59, unit::kAmount),
    row::Label(kFutureValueLabel, "终 值", {240, 360, 495, 255}, kFutureValue),
    row::Field(kPresentValue, {960, 720, 735, 270}, 58, unit::kAmount),
    row::Label(kPresentValueLabel, "现 值", {240, 720, 495, 255}, kPresentValue),
    row::Field(kPeriods, {960, 1080, 735, 270}, 57, unit::kPeriods),
    row::Label(kPeriodsLabel, "期 数", {240, 1080, 495, 255}, kPeriods),
    row::Result(kRate, {960, 1440, 735, 270}, 56, "折现率(%)"),
    row::Label(kRateLabel, "折现率(%)", {120, 1440, 855, 255}, kRate),
    row::Button(kCompute, "计算", {1800, 480, 615, 375}, 60),
    row::Button(kReset, "重置", {1800, 1080, 615, 375}, 61),
};

} // namespace

SingleSumRate::SingleSumRate(QWidget* page)
    : QGroupBox(QStringLiteral("一次性收付款的折现率"), page) {
    const GroupControls controls(this, kFrame, {3360, 120, 2655, 1935}, kControls);
    futureValue_ = controls.field(kFutureValue);
    presentValue_ = controls.field(kPresentValue);
    periods_ = controls.field(kPeriods);
    rate_ = controls.field(kRate);
    record_ = AddWorking(this, title(), {rate_});
    (new GroupPresses(this, record_, [this] { reset(); }))->bind(controls.button(kCompute));
    connect(controls.button(kReset), &QPushButton::clicked, this, [this] { reset(); });
}

void SingleSumRate::reset() {
    record_->clear();
    ClearFields({futureValue_, presentValue_, periods_, rate_});
    futureValue_->setFocus();
}
