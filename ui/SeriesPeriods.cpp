#include "ui/SeriesPeriods.h"

#include "calc/SeriesPeriods.h"
#include "common/widgets/ControlTable.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The tab indexes run from the buttons up through the fields, bottom to top.
constexpr ControlRow kControls[] = {
    Field("Pic3Frm2Tex1", {1320, 360, 855, 270}, 106, unit::kAmount),
    Label("Pic3Frm2Lab1", "终  值", {360, 360, 735, 255}, "Pic3Frm2Tex1"),
    Field("Pic3Frm2Tex2", {1320, 720, 855, 270}, 105, unit::kAmount),
    Label("Pic3Frm2Lab2", "现  值", {360, 720, 735, 255}, "Pic3Frm2Tex2"),
    Field("Pic3Frm2Tex3", {1320, 1080, 855, 270}, 104, unit::kRate),
    Label("Pic3Frm2Lab3", "利率(%/期)", {240, 1080, 975, 255}, "Pic3Frm2Tex3"),
    Field("Pic3Frm2Tex4", {1320, 1440, 855, 270}, 103, unit::kAmount),
    Label("Pic3Frm2Lab4", "每期的金额", {240, 1440, 975, 255}, "Pic3Frm2Tex4"),
    Result("Pic3Frm2Tex5", {2400, 1440, 855, 270}, 112, "期数", true),
    Button("Pic3Frm2Com3", "重置", {2400, 720, 855, 375}, 101),
    Button("Pic3Frm2Com1", "根据终值计算", {240, 1800, 1335, 375}, 102),
    Button("Pic3Frm2Com2", "根据现值计算", {1680, 1800, 1335, 375}, 111),
};

} // namespace

SeriesPeriods::SeriesPeriods(QWidget* page)
    : QGroupBox(QStringLiteral("系列等额收付款项的期间计算"), page) {
    const GroupControls controls(this, "Pic3Frm2", {2640, 120, 3375, 2295}, kControls);
    futureValue_ = controls.field("Pic3Frm2Tex1");
    presentValue_ = controls.field("Pic3Frm2Tex2");
    rate_ = controls.field("Pic3Frm2Tex3");
    amount_ = controls.field("Pic3Frm2Tex4");
    periods_ = controls.field("Pic3Frm2Tex5");
    record_ = AddWorking(this, title(), {periods_});
    connect(controls.button("Pic3Frm2Com3"), &QPushButton::clicked, this, [this] { reset(); });
    connect(controls.button("Pic3Frm2Com1"), &QPushButton::clicked, this,
            [this] { compute(futureValue_, calc::SeriesPeriodsFromFutureValue); });
    connect(controls.button("Pic3Frm2Com2"), &QPushButton::clicked, this,
            [this] { compute(presentValue_, calc::SeriesPeriodsFromPresentValue); });
}

void SeriesPeriods::reset() {
    record_->clear();
    ClearFields({futureValue_, presentValue_, rate_, amount_, periods_});
    futureValue_->setFocus();
}

void SeriesPeriods::compute(QLineEdit* valueField, PeriodSearch search) {
    Press press(this, periods_, record_, [this] { reset(); });
    // The check multiplies the values as typed, in double precision: even three factors
    // of 1E-20 pass it.
    const double checkedRate = press.value(rate_);
    const double checkedAmount = press.value(amount_);
    const double checkedValue = press.value(valueField);
    if (!press.goesOnInDouble(checkedValue * checkedRate * checkedAmount))
        return;
    // The search takes its values from the fields again, as they stand now.
    const double rate = press.value(rate_);
    const double amount = press.value(amount_);
    const double value = press.value(valueField);
    press.show(search(rate, amount, value, press.working()));
}
