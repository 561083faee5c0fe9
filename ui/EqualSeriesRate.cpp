/*
 * Builds the panel for equal amounts from the control table and keeps its working in a record
 * whose only result field is the rate. It hands both compute buttons to a GroupPresses, which runs
 * the catalogue row of each click and writes, marks and logs what comes back. The reset button and
 * a failed sign check both lead to reset, which is the callback the presses are given. The panel
 * itself is borderless. The record therefore takes the enclosing frame's title, and the presses
 * look up the frame's chosen options by walking up to that group box.
 */
#include "ui/EqualSeriesRate.h"

#include "calc/SeriesRate.h"
#include "common/widgets/ControlTable.h"
#include "names/RatePageNames.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace equal_series_rate;

// "根据终值求利率" comes last in the focus order, after the controls of the unequal-amount
// panel that shares this spot. Its payments fall at the start of each period, so that each
// earns interest in its own period too: its tooltip says so.
constexpr ControlRow kControls[] = {
    row::Field(kAmount, {1440, 120, 855, 270}, 70, unit::kAmount),
    row::Label(kAmountLabel, "每期的金额", {360, 120, 975, 255}, kAmount),
    row::Field(kPeriods, {1440, 480, 855, 270}, 71, unit::kPeriods),
    row::Label(kPeriodsLabel, "期   数", {480, 480, 735, 255}, kPeriods),
    row::Field(kFutureValue, {3120, 120, 855, 270}, 72, unit::kAmount),
    row::Label(kFutureValueLabel, "终 值", {2520, 120, 495, 255}, kFutureValue),
    row::Field(kPresentValue, {3120, 480, 855, 270}, 73, unit::kAmount),
    row::Label(kPresentValueLabel, "现 值", {2520, 480, 495, 255}, kPresentValue),
    row::Button(kFromPresentValue, "根据现值求利率", {1800, 840, 1575, 375}, 74),
    row::Button(kReset, "重 置", {4440, 240, 1215, 375}, 75),
    row::Result(kRate, {3720, 840, 1335, 270}, 76, "等额系列 利率(%/期)"),
    row::Button(kFromFutureValue, "根据终值求利率", {120, 840, 1575, 375}, 86,
                "按每期期初付款计算：FV = A × (F/A, i, n) × (1 + i)"),
};

} // namespace

EqualSeriesRate::EqualSeriesRate(QGroupBox* frame) : QWidget(frame) {
    const GroupControls controls(this, kPanel, {120, 480, 5775, 1215}, kControls);
    amount_ = controls.field(kAmount);
    periods_ = controls.field(kPeriods);
    futureValue_ = controls.field(kFutureValue);
    presentValue_ = controls.field(kPresentValue);
    rate_ = controls.field(kRate);
    record_ = AddWorking(this, frame->title(), {rate_});
    // Not kept in a member: the presses object is parented to the panel, and its button
    // connections keep it reachable.
    auto* presses = new GroupPresses(this, record_, [this] { reset(); });
    presses->bind(controls.button(kFromFutureValue));
    presses->bind(controls.button(kFromPresentValue));
    connect(controls.button(kReset), &QPushButton::clicked, this, [this] { reset(); });
}

// Clears the record first and then the fields. The presses then drop their latest row, and a
// sign-check failure can record its reason into the emptied record afterwards.
void EqualSeriesRate::reset() {
    record_->clear();
    ClearFields({amount_, periods_, futureValue_, presentValue_, rate_});
    amount_->setFocus();
}
