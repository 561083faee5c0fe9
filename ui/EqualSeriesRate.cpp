#include "ui/EqualSeriesRate.h"

#include "calc/SeriesRate.h"
#include "common/widgets/ControlTable.h"
#include "ui/Press.h"
#include "working/GroupWorking.h"
#include "working/WorkingRecord.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// "根据终值求利率" comes last in the focus order, after the controls of the unequal-amount
// panel that shares this spot.
constexpr ControlRow kControls[] = {
    Field("Pic2Frm3Pic1Tex1", {1440, 120, 855, 270}, 70, unit::kAmount),
    Label("Pic2Frm3Pic1Lab1", "每期的金额", {360, 120, 975, 255}, "Pic2Frm3Pic1Tex1"),
    Field("Pic2Frm3Pic1Tex2", {1440, 480, 855, 270}, 71, unit::kPeriods),
    Label("Pic2Frm3Pic1Lab2", "期   数", {480, 480, 735, 255}, "Pic2Frm3Pic1Tex2"),
    Field("Pic2Frm3Pic1Tex3", {3120, 120, 855, 270}, 72, unit::kAmount),
    Label("Pic2Frm3Pic1Lab3", "终 值", {2520, 120, 495, 255}, "Pic2Frm3Pic1Tex3"),
    Field("Pic2Frm3Pic1Tex4", {3120, 480, 855, 270}, 73, unit::kAmount),
    Label("Pic2Frm3Pic1Lab4", "现 值", {2520, 480, 495, 255}, "Pic2Frm3Pic1Tex4"),
    Button("Pic2Frm3Pic1Com2", "根据现值求利率", {1800, 840, 1575, 375}, 74),
    Button("Pic2Frm3Pic1Com3", "重 置", {4440, 240, 1215, 375}, 75),
    Result("Pic2Frm3Pic1Tex5", {3720, 840, 1335, 270}, 76, "利率(%/期)"),
    Button("Pic2Frm3Pic1Com1", "根据终值求利率", {120, 840, 1575, 375}, 86),
};

} // namespace

EqualSeriesRate::EqualSeriesRate(QGroupBox* frame) : QWidget(frame) {
    const GroupControls controls(this, "Pic2Frm3Pic1", {120, 480, 5775, 1215}, kControls);
    amount_ = controls.field("Pic2Frm3Pic1Tex1");
    periods_ = controls.field("Pic2Frm3Pic1Tex2");
    futureValue_ = controls.field("Pic2Frm3Pic1Tex3");
    presentValue_ = controls.field("Pic2Frm3Pic1Tex4");
    rate_ = controls.field("Pic2Frm3Pic1Tex5");
    record_ = AddWorking(this, frame->title(), {rate_});
    connect(controls.button("Pic2Frm3Pic1Com1"), &QPushButton::clicked, this,
            [this] { compute(futureValue_, calc::EqualSeriesRateFromFutureValue); });
    connect(controls.button("Pic2Frm3Pic1Com2"), &QPushButton::clicked, this,
            [this] { compute(presentValue_, calc::EqualSeriesRateFromPresentValue); });
    connect(controls.button("Pic2Frm3Pic1Com3"), &QPushButton::clicked, this, [this] { reset(); });
}

void EqualSeriesRate::reset() {
    record_->clear();
    ClearFields({amount_, periods_, futureValue_, presentValue_, rate_});
    amount_->setFocus();
}

void EqualSeriesRate::compute(QLineEdit* valueField, RateSearch search) {
    Press press(this, rate_, record_, [this] { reset(); });
    const float amount = press.held(amount_);
    const std::int16_t periods = press.count(periods_);
    const float value = press.held(valueField);
    if (press.goesOn(static_cast<double>(amount) * value * periods))
        press.show(search(periods, amount, value, press.working()));
}
