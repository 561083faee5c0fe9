#include "ui/RateConversion.h"

#include "calc/RateConversion.h"
#include "common/widgets/ControlTable.h"
#include "common/widgets/ResultField.h"
#include "names/RatePageNames.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace rate_conversion;

// Each rate field takes the other's answer: there is no field for results alone.
constexpr ControlRow kControls[] = {
    row::Field(kNominalRate, {1800, 360, 1215, 270}, 45, unit::kRate),
    row::Label(kNominalRateLabel, "名义利率(%/期)", {120, 360, 1335, 255}, kNominalRate),
    row::Field(kEffectiveRate, {1800, 720, 1215, 270}, 46, unit::kAnnualRate),
    row::Label(kEffectiveRateLabel, "有效年利率(%/年)", {120, 720, 1455, 255}, kEffectiveRate),
    row::Field(kPeriodsPerYear, {1800, 1080, 1215, 270}, 48, "单位：次/年"),
    row::Label(kPeriodsPerYearLabel, "每年复息次数", {120, 1080, 1215, 255}, kPeriodsPerYear),
    row::Button(kComputeNominal, "计算名义利率", {120, 1440, 1335, 375}, 49),
    row::Button(kComputeEffective, "计算有效年利率", {1560, 1440, 1575, 375}, 50),
};

} // namespace

RateConversion::RateConversion(QWidget* page)
    : QGroupBox(QStringLiteral("名义利率和有效年利率"), page) {
    const GroupControls controls(this, kFrame, {0, 120, 3255, 1935}, kControls);
    nominal_ = controls.field(kNominalRate);
    effective_ = controls.field(kEffectiveRate);
    periodsPerYear_ = controls.field(kPeriodsPerYear);
    record_ = AddWorking(this, title(), {nominal_, effective_});
    // Both rates hold results by turns: a double-click takes the whole number.
    PrepareResultField(nominal_);
    PrepareResultField(effective_);
    // Each button converts the other rate and writes into the field of its own.
    auto* presses = new GroupPresses(this, record_, [this] { clearAfterRejection(); });
    presses->bind(controls.button(kComputeNominal));
    presses->bind(controls.button(kComputeEffective));
}

void RateConversion::clearAfterRejection() {
    record_->clear();
    ClearFields({nominal_, effective_, periodsPerYear_});
    nominal_->setFocus();
}
