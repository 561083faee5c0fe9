/*
 * Builds the frame that finds how many equal payments a series needs, from either a future or a
 * present value. The control table lays out four input fields, one result field and three buttons,
 * and the constructor picks the fields out of it by name. Both compute buttons go to one
 * GroupPresses, and only the periods field is registered with the working record. The reset button
 * and a rejected press end in the same state: the record cleared, all five fields empty and the
 * focus on the future value.
 */
#include "ui/SeriesPeriods.h"

#include "calc/SeriesPeriods.h"
#include "common/widgets/ControlTable.h"
#include "names/PeriodPageNames.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace series_periods;

// The tab indexes run from the buttons up through the fields, bottom to top. Unlike the
// rate of an equal series, the periods count the payments at the end of each period: the
// tooltip of "根据终值计算" says so.
constexpr ControlRow kControls[] = {
    row::Field(kFutureValue, {1320, 360, 855, 270}, 106, unit::kAmount),
    row::Label(kFutureValueLabel, "终  值", {360, 360, 735, 255}, kFutureValue),
    row::Field(kPresentValue, {1320, 720, 855, 270}, 105, unit::kAmount),
    row::Label(kPresentValueLabel, "现  值", {360, 720, 735, 255}, kPresentValue),
    row::Field(kRate, {1320, 1080, 855, 270}, 104, unit::kRate),
    row::Label(kRateLabel, "利率(%/期)", {240, 1080, 975, 255}, kRate),
    row::Field(kAmount, {1320, 1440, 855, 270}, 103, unit::kAmount),
    row::Label(kAmountLabel, "每期的金额", {240, 1440, 975, 255}, kAmount),
    row::Result(kPeriods, {2400, 1440, 855, 270}, 112, "等额系列 期数", true),
    row::Button(kReset, "重置", {2400, 720, 855, 375}, 101),
    row::Button(kFromFutureValue, "根据终值计算", {240, 1800, 1335, 375}, 102,
                "按每期期末付款计算：FV = A × (F/A, i, n)"),
    row::Button(kFromPresentValue, "根据现值计算", {1680, 1800, 1335, 375}, 111),
};

} // namespace

SeriesPeriods::SeriesPeriods(QWidget* page)
    : QGroupBox(QStringLiteral("系列等额收付款项的期间计算"), page) {
    const GroupControls controls(this, kFrame, {2640, 120, 3375, 2295}, kControls);
    futureValue_ = controls.field(kFutureValue);
    presentValue_ = controls.field(kPresentValue);
    rate_ = controls.field(kRate);
    amount_ = controls.field(kAmount);
    periods_ = controls.field(kPeriods);
    // The record watches only the result field; the four inputs are left out of it.
    record_ = AddWorking(this, title(), {periods_});
    connect(controls.button(kReset), &QPushButton::clicked, this, [this] { reset(); });
    // GroupPresses runs this lambda when a press is rejected, so a rejection leaves the frame
    // exactly as the reset button does.
    auto* presses = new GroupPresses(this, record_, [this] { reset(); });
    presses->bind(controls.button(kFromFutureValue));
    presses->bind(controls.button(kFromPresentValue));
}

void SeriesPeriods::reset() {
    record_->clear();
    ClearFields({futureValue_, presentValue_, rate_, amount_, periods_});
    futureValue_->setFocus();
}
