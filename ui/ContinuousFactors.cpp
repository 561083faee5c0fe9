#include "ui/ContinuousFactors.h"

#include "calc/ContinuousFactors.h"
#include "common/widgets/ControlTable.h"
#include "names/CoefficientPageNames.h"
#include "ui/FactorTableLink.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace continuous_factors;

// The rate is used as typed: 0.1 is 10 %, whatever its label says. The present-value
// button stands above the future-value one, but comes after it in the focus order.
constexpr ControlRow kControls[] = {
    row::Label(kRateLabel, "利率(%/期)", {240, 360, 1095, 255}, kRate),
    row::Field(kRate, {1200, 360, 975, 270}, 34, "按输入值计算：输入 0.1 表示 10%"),
    row::Label(kPeriodsLabel, "期数", {480, 720, 375, 255}, kPeriods),
    row::Field(kPeriods, {1200, 720, 975, 270}, 35, unit::kPeriods),
    row::Button(kPresentFactor, "现值系数", {2640, 240, 975, 375}, 37),
    row::Button(kFutureFactor, "终值系数", {2640, 720, 975, 375}, 36),
    row::Result(kFactor, {3840, 600, 1335, 270}, 38, "连续复利系数", true),
    row::Button(kReset, "重置", {5280, 480, 615, 495}, 39),
};

} // namespace

ContinuousFactors::ContinuousFactors(QWidget* page)
    : QGroupBox(QStringLiteral("连续复利的终值和现值"), page) {
    const GroupControls controls(this, kFrame, {0, 2640, 6015, 1215}, kControls);
    rate_ = controls.field(kRate);
    periods_ = controls.field(kPeriods);
    result_ = controls.field(kFactor);
    record_ = AddWorking(this, title(), {result_});
    table_ = new FactorTableLink(result_, record_);
    // The field says how its rate is read, where the pointer rests too.
    rate_->setToolTip(rate_->accessibleDescription());
    presses_ = new GroupPresses(this, record_, [this] { reset(); });
    presses_->setTable(table_);
    // The present-value factor is written behind a "0": "0 .3678795".
    presses_->bind(controls.button(kFutureFactor));
    presses_->bind(controls.button(kPresentFactor));
    connect(controls.button(kReset), &QPushButton::clicked, this, [this] { reset(); });
}

void ContinuousFactors::reset() {
    record_->clear();
    ClearFields({rate_, periods_, result_});
    rate_->setFocus();
}
